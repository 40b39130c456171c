// A drop-down list of text options with the selected one's index; changing the selection raises
// onValueChanged unless it is set quietly. A click (or a submit) opens the list of options under
// listParent, over everything else there; a click on an option picks it, a click beside the list closes it.
// The list is made once and shown or hidden afterwards (its rows are remade when the options changed), so
// that no element is destroyed while the interface walks or dispatches to it.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI
{

class Label;
class UIElement;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
  public:
    struct ListStyle
    {
        float rowHeight = 96.0f;
        float fontSize = 40.0f;
        // The sliced picture behind the list; empty for plain colour.
        std::string panelSprite;
        Color panelColor{0.16f, 0.18f, 0.24f, 1.0f}; // opaque: nothing behind shows through the names
        Color rowColor{1.0f, 1.0f, 1.0f, 0.0f};
        Color highlightColor{1.0f, 1.0f, 1.0f, 0.16f};
        Color selectedTextColor{1.0f, 0.84f, 0.3f, 1.0f};
        Color textColor = Color::White();
    };

    Event<int> onValueChanged;
    // The label that shows the selected option; optional.
    Label* captionText = nullptr;
    // Where the open list goes (an element over the rest of the screen); without one the list never opens.
    UIElement* listParent = nullptr;
    ListStyle listStyle;
    // Writes an option's text into a label (the caption's and the list's): plain SetText when empty.
    std::function<void(Label&, const std::string&)> writeText;

    const std::vector<std::string>& Options() const { return m_options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& _options);

    int Value() const { return m_value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int _value);
    void SetValueWithoutNotify(int _value);

    void Show();
    void Hide();
    bool IsExpanded() const { return m_expanded; }
    // With the list open: the option the keys point at, moved by _step and kept in range.
    int HighlightedIndex() const { return m_highlighted; }
    void MoveHighlight(int _step);
    // To the neighbouring column of a list laid in columns.
    void MoveHighlightAcross(int _step);
    // Picks the pointed option and closes the list.
    void SubmitHighlight();

    void OnPointerClick(PointerEventData& _data) override;
    void OnSubmit(BaseEventData& _data) override;
    void Update() override;
    void OnDisable() override;

  private:
    bool Assign(int _value);
    void Write(Label& _label, const std::string& _text) const;
    void Pick(int _index);
    void BuildList();
    void BuildRows();

    std::vector<std::string> m_options;
    int m_value = 0;
    int m_highlighted = 0;
    bool m_expanded = false;
    UIElement* m_list = nullptr;
    UIElement* m_blocker = nullptr;
    std::vector<UIElement*> m_rows;
    std::vector<std::string> m_rowTexts;
    int m_perColumn = 1;
    // The list's buttons outlive a destroyed control: they check this first.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Engine::UI
