// One animated hand of the tutorial: it plays a gesture (once or again and again), tells when the finger
// touches and when a gesture has played out. The gesture is a state of the hand's animation, started by
// the trigger of its name; the state's exit hook tells the hand when it has played out.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/play/tutorial/TutorialHandAnimation.h"

namespace Engine
{
class Animator;
}
namespace Engine::UI
{
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::Tutorial
{

class TutorialHand : public Engine::Component
{
  public:
    // After _delay real seconds (at once when 0) the hand appears and plays the gesture.
    void Show(TutorialHandAnimation _animation, bool _looping, float _delay);
    // The hand goes (its object switched off).
    void Hide();
    // The gesture has played out: again when looping, otherwise OnAnimationComplete.
    void NotifyAnimationComplete();
    // Called by the animation at the moment the finger touches.
    void TriggerEvent(TutorialHandEvent _event);

    bool IsShown() const { return shown; }
    TutorialHandAnimation CurrentAnimation() const { return currentAnimation; }
    bool Looping() const { return looping; }
    // The name of the gesture playing now, empty while hidden.
    const char* PlayingTrigger() const { return shown ? TriggerName(currentAnimation).data() : ""; }

    Engine::Event<> OnAnimationComplete;
    Engine::Event<TutorialHandEvent> OnEventTriggered;

    // The hand's animation controller, on this object.
    Engine::Animator* animator = nullptr;
    // Where the hand is drawn (optional), and the hand picture in it.
    Engine::UI::UIElement* view = nullptr;
    Engine::UI::UIElement* picture = nullptr;
    // The hand's height as a share of the window's shorter side, so that it reads alike in every window.
    float heightShare = 0.16f;

    // The hand's size for a window whose shorter side is that many pixels.
    void FitToScreen(int _shorterSide);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void StartAction();

    TutorialHandAnimation currentAnimation = TutorialHandAnimation::SwipeLeft;
    bool looping = false;
    bool shown = false;
    Engine::Sequence delayed;
};

} // namespace Brindell::Zintar2::Tutorial
