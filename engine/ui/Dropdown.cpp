/*
 * Keeps a selected index into a list of texts and shows those texts as a pop-up of clickable rows.
 * Every change of value goes through Assign, which clamps the index and refreshes the caption;
 * only SetValue adds the event. Show builds the pop-up on first use, remakes rows whose texts are
 * out of date, and then recomputes the placement on every opening. Clicks on rows and keyboard
 * submits both end in Pick. The pop-up lives under listParent rather than under the control, so
 * the control has to hide it itself.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"

#include <algorithm>

namespace Engine::UI
{

void Dropdown::ClearOptions()
{
    m_options.clear();
    Assign(0);
}

void Dropdown::AddOptions(const std::vector<std::string>& _options)
{
    m_options.insert(m_options.end(), _options.begin(), _options.end());
    // The value may stay the same while its text does not: the first options added to an empty
    // list must still reach the caption.
    Assign(m_value);
}

void Dropdown::Write(Label& _label, const std::string& _text) const
{
    if (writeText)
        writeText(_label, _text);
    else
        _label.SetText(_text);
}

bool Dropdown::Assign(int _value)
{
    // With no options this is 0 rather than -1, which keeps the clamp's bounds in order and the
    // value at 0.
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    const int clamped = std::clamp(_value, 0, last);
    const bool changed = clamped != m_value;
    m_value = clamped;
    // Written even when the index is unchanged, because the option behind it may have been
    // replaced.
    if (captionText != nullptr)
        Write(*captionText, m_options.empty() ? std::string() : m_options[static_cast<std::size_t>(m_value)]);
    return changed;
}

void Dropdown::SetValue(int _value)
{
    if (Assign(_value))
        onValueChanged.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int _value)
{
    Assign(_value);
}

void Dropdown::BuildList()
{
    // A transparent layer over the whole parent closes the list when pressed beside it.
    std::weak_ptr<bool> alive = m_alive;
    // Added before the list, so the list is painted over it and is hit first.
    m_blocker = &listParent->AddChild("DropdownBlocker");
    m_blocker->rect.Stretch();
    // A raycast hits only elements that carry a graphic, so the layer needs an image although it
    // is invisible.
    m_blocker->AddComponent<Image>().color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    m_blocker->AddComponent<Button>().onClick.Subscribe(
        [this, alive]
        {
            if (!alive.expired())
                Hide();
        });
    m_list = &listParent->AddChild("DropdownList");
    m_list->rect.anchorMin = m_list->rect.anchorMax = {0.0f, 0.0f};
    auto& panel = m_list->AddComponent<Image>();
    panel.color = listStyle.panelColor;
    if (!listStyle.panelSprite.empty())
    {
        panel.sprite = SpriteLibrary::Get(listStyle.panelSprite);
        panel.type = Image::Type::Sliced;
    }
}

// Replaces all rows with one per option. Each button captures its index, so rows have to be remade
// when the options change; the weak pointer stops a click from reaching a destroyed control.
void Dropdown::BuildRows()
{
    for (UIElement* row : m_rows)
        m_list->DestroyChild(*row);
    m_rows.clear();
    std::weak_ptr<bool> alive = m_alive;
    for (std::size_t index = 0; index < m_options.size(); ++index)
    {
        UIElement& row = m_list->AddChild("Option" + std::to_string(index));
        row.rect.anchorMin = {0.0f, 1.0f};
        row.rect.anchorMax = {1.0f, 1.0f};
        row.rect.pivot = {0.5f, 1.0f};
        row.rect.sizeDelta = {0.0f, listStyle.rowHeight};
        // A provisional single column; Show places the rows again once it knows the number of
        // columns.
        row.rect.anchoredPosition = {0.0f, -listStyle.rowHeight * static_cast<float>(index)};
        row.AddComponent<Image>().color = listStyle.rowColor;
        row.AddComponent<Button>().onClick.Subscribe(
            [this, alive, index]
            {
                if (!alive.expired())
                    Pick(static_cast<int>(index));
            });
        UIElement& text = row.AddChild("Label");
        text.rect.Stretch();
        text.rect.sizeDelta = {-48.0f, 0.0f};
        auto& label = text.AddComponent<Label>();
        label.fontSize = listStyle.fontSize;
        label.alignment = TextAlignment::Center;
        label.verticalAlignment = VerticalAlignment::Middle;
        label.wordWrap = false;
        Write(label, m_options[index]);
        m_rows.push_back(&row);
    }
    m_rowTexts = m_options;
}

void Dropdown::Show()
{
    if (m_expanded || listParent == nullptr || m_options.empty() || !IsInteractable())
        return;
    if (m_list == nullptr)
        BuildList();
    // Compares the texts themselves, so clearing and adding the same options again keeps the
    // existing rows.
    if (m_rowTexts != m_options)
        BuildRows();
    // Under the control when there is room, else above it; a list taller than its parent goes in columns,
    // kept inside the parent.
    const Rect& control = Element().WorldRect();
    const Rect& parent = listParent->WorldRect();
    const int count = static_cast<int>(m_options.size());
    // Rows that fit in nine tenths of the parent's height. A parent 1000 high with rows of 96 fits
    // 9, so 20 options take 3 columns of 7 and the list is 672 high.
    const int fitting = std::max(1, static_cast<int>(parent.size.y * 0.9f / listStyle.rowHeight));
    const int columns = std::max(1, (count + fitting - 1) / fitting);
    const int perColumn = (count + columns - 1) / columns;
    const float height = listStyle.rowHeight * static_cast<float>(perColumn);
    const float width = control.size.x * static_cast<float>(columns);
    const bool below = control.min.y - parent.min.y >= height;
    const bool above = parent.Max().y - control.Max().y >= height;
    // Y grows upwards and is measured from the parent's bottom edge, matching the list's anchor
    // and pivot. Below, the list's top meets the control's bottom; above, its bottom meets the
    // control's top.
    float y = below ? control.min.y - parent.min.y - height : control.Max().y - parent.min.y;
    // With room on neither side the list is centred vertically and may cover the control.
    if (!below && !above)
        y = (parent.size.y - height) * 0.5f;
    // Centred on the control, then kept inside the parent. A list wider than the parent starts at
    // its left edge, as the inner maximum stops the upper bound from going negative.
    const float x = std::clamp(control.Center().x - parent.min.x - width * 0.5f, 0.0f,
                               std::max(0.0f, parent.size.x - width));
    m_list->rect.pivot = {0.0f, 0.0f};
    m_list->rect.sizeDelta = {width, height};
    m_list->rect.anchoredPosition = {x, y};
    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index)
    {
        RectTransform& row = m_rows[static_cast<std::size_t>(index)]->rect;
        row.anchorMin = row.anchorMax = {0.0f, 1.0f};
        row.pivot = {0.0f, 1.0f};
        row.sizeDelta = {control.size.x, listStyle.rowHeight};
        // Options run down each column before the next begins: with 7 per column, index 9 lands in
        // column 1, row 2.
        row.anchoredPosition = {control.size.x * static_cast<float>(index / perColumn),
                                -listStyle.rowHeight * static_cast<float>(index % perColumn)};
    }
    m_perColumn = perColumn;
    // Looks the text up by the child name that BuildRows gives it, so the two must match.
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        if (Label* label = m_rows[index]->FindChild("Label")->GetComponent<Label>())
            label->color =
                static_cast<int>(index) == m_value ? listStyle.selectedTextColor : listStyle.textColor;
    m_blocker->SetActive(true);
    m_list->SetActive(true);
    m_highlighted = m_value;
    m_expanded = true;
}

void Dropdown::Hide()
{
    if (m_list != nullptr)
        m_list->SetActive(false);
    if (m_blocker != nullptr)
        m_blocker->SetActive(false);
    m_expanded = false;
}

void Dropdown::MoveHighlightAcross(int _step)
{
    // One column sideways is a whole column of indices. With 20 options in columns of 7, a step
    // right from 15 aims at 22 and is clamped to 19.
    MoveHighlight(_step * m_perColumn);
}

void Dropdown::MoveHighlight(int _step)
{
    if (!IsExpanded() || m_options.empty())
        return;
    m_highlighted = std::clamp(m_highlighted + _step, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::SubmitHighlight()
{
    if (IsExpanded())
        Pick(m_highlighted);
}

void Dropdown::Pick(int _index)
{
    // Closes first, so that onValueChanged handlers find the list already shut. Picking the
    // current option closes it without an event.
    Hide();
    SetValue(_index);
}

void Dropdown::OnPointerClick(PointerEventData& _data)
{
    if (_data.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    if (IsExpanded())
        SubmitHighlight();
    else
        Show();
}

void Dropdown::Update()
{
    Selectable::Update();
    // Row colours are reapplied on each update, so moving the highlight only has to change the
    // index.
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        if (Image* image = m_rows[index]->GetComponent<Image>())
            image->color =
                static_cast<int>(index) == m_highlighted ? listStyle.highlightColor : listStyle.rowColor;
}

void Dropdown::OnDisable()
{
    Hide();
}

} // namespace Engine::UI
