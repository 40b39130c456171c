// An on/off switch: a click or a submit flips it and raises onValueChanged, unless it is set quietly. It
// shows its state on a track (tinted by state) and a knob that sits at the track's left or right end.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI
{

class Image;
class UIElement;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
  public:
    Event<bool> onValueChanged;
    // Both optional.
    Image* track = nullptr;
    UIElement* knob = nullptr;
    Color onColor{0.24f, 0.73f, 0.35f, 1.0f};
    Color offColor{0.42f, 0.44f, 0.5f, 1.0f};
    // The knob's side when on: right, or left (right-to-left layouts).
    bool onAtRight = true;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool _isOn);
    void SetIsOnWithoutNotify(bool _isOn);
    void Flip() { SetIsOn(!m_isOn); }

    void OnPointerClick(PointerEventData& _data) override;
    void OnSubmit(BaseEventData& _data) override;
    void Update() override;

  private:
    bool m_isOn = false;
};

} // namespace Engine::UI
