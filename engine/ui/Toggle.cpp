/*
 * Clicks and submits end in Flip and SetIsOn, which raises the event, while Update copies the
 * state to the track and knob each time it runs, so a quiet change shows too.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace Engine::UI
{

void Toggle::SetIsOn(bool _isOn)
{
    if (_isOn == m_isOn)
        return;
    m_isOn = _isOn;
    onValueChanged.Raise(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool _isOn)
{
    m_isOn = _isOn;
}

void Toggle::OnPointerClick(PointerEventData& _data)
{
    if (_data.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        Flip();
}

void Toggle::Update()
{
    Selectable::Update();
    if (track != nullptr)
    {
        track->color = m_isOn ? onColor : offColor;
        track->stateTint = CurrentTint();
    }
    if (knob != nullptr)
    {
        // Comparing the two flags also mirrors the off state: with onAtRight false, off gives
        // false == false, so the knob sits right.
        const bool right = m_isOn == onAtRight;
        knob->rect.anchorMin.x = knob->rect.anchorMax.x = right ? 1.0f : 0.0f;
        knob->rect.pivot.x = right ? 1.0f : 0.0f;
    }
}

} // namespace Engine::UI
