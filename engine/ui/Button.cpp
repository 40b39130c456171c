/*
 * Raises onClick from a left click or a submit, provided the button is active, enabled and
 * interactable at that moment.
 */
#include "engine/ui/Button.h"

namespace Engine::UI
{

void Button::OnPointerClick(PointerEventData& _data)
{
    if (_data.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Raise();
}

void Button::OnSubmit(BaseEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

} // namespace Engine::UI
