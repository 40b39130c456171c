// One animated hand of the tutorial: it plays a gesture (once or again and again), tells when the finger
// touches and when a gesture has played out. The gesture is drawn as a hint on an interface element.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/play/tutorial/TutorialHandAnimation.h"

namespace Engine::UI
{
class Label;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::Tutorial
{

class TutorialHand : public Engine::Component
{
  public:
    // How long one gesture plays, and when in it the finger touches (real seconds).
    static constexpr float ANIMATION_SECONDS = 1.2f;
    static constexpr float TOUCH_SECONDS = 0.4f;

    // After _delay real seconds (at once when 0) the hand appears and plays the gesture.
    void Show(TutorialHandAnimation _animation, bool _looping, float _delay);
    void Hide();
    // The gesture has played out: again when looping, otherwise OnAnimationComplete.
    void NotifyAnimationComplete();
    void TriggerEvent(TutorialHandEvent _event);

    bool IsShown() const { return shown; }
    TutorialHandAnimation CurrentAnimation() const { return currentAnimation; }
    bool Looping() const { return looping; }
    // The name of the gesture playing now, empty while hidden.
    const char* PlayingTrigger() const { return shown ? TriggerName(currentAnimation).data() : ""; }

    Engine::Event<> OnAnimationComplete;
    Engine::Event<TutorialHandEvent> OnEventTriggered;

    // Where the hint is drawn (optional) and its text.
    Engine::UI::UIElement* view = nullptr;
    Engine::UI::Label* hint = nullptr;
    // The hint's height as a share of the window's, so that it reads alike in every window size.
    float hintHeightShare = 0.078f;

    // The hint's size for a window of that height in pixels.
    void FitToScreen(int _screenHeight);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Play();

    TutorialHandAnimation currentAnimation = TutorialHandAnimation::SwipeLeft;
    bool looping = false;
    bool shown = false;
    Engine::Sequence animation;
};

} // namespace Brindell::Zintar2::Tutorial
