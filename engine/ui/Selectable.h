// A control the player can press: interactable (also through its canvas groups), tinting its
// image by state, with a navigation mode for keyboard and gamepad moves.
#pragma once

#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"

namespace Engine::UI
{

enum class NavigationMode
{
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Automatic = 3,
    Explicit = 4,
};

class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
  public:
    bool interactable = true;
    NavigationMode navigationMode = NavigationMode::Automatic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }
    // The tint the control's image takes in its current state.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& _data) override;
    void OnPointerUp(PointerEventData& _data) override;
    void OnPointerEnter(PointerEventData& _data) override;
    void OnPointerExit(PointerEventData& _data) override;
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData&) override {}
    void Update() override;

  private:
    bool m_pressed = false;
    bool m_hovered = false;
};

} // namespace Engine::UI
