// Base of every swipe receiver: registered with the input module while enabled, told each
// recognised swipe already turned into a direction by its detection strategy.
#pragma once

#include "brindell/UI/Runtime/EventSystems/ISwipeHandler.h"
#include "brindell/UI/Runtime/EventSystems/SwipeDetection.h"
#include "engine/ui/UIComponent.h"

namespace Brindell::UI::EventSystems
{

class AbstractSwipeHandler : public Engine::UI::UIComponent, public ISwipeHandler
{
  public:
    SwipeDetection detectionStrategy = SwipeDetection::All;
    SwipeDetection DetectionStrategy() const { return detectionStrategy; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSwipe(SwipeEventData& _eventData) override = 0;

    // The keyboard's double tap (space); only receivers that know double taps answer it.
    virtual void OnKeyboardDoubleTap(Engine::UI::PointerEventData&) {}
};

} // namespace Brindell::UI::EventSystems
