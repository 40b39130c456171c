// The tutorial hand's animation state machine. It waits in Idle until the animator's trigger of a gesture
// is set, then plays that gesture's state in real time: the hand picture comes in, presses, draws the
// gesture across the screen (a swipe left; a swipe up, right or down in turn for "anything but left"; a
// tap with a ripple) and fades. At the finger's touch it raises the hand's touch event; when a state has
// played out its exit hooks run. A trigger set while a gesture plays restarts on the new one without
// running them; a disabled hand starts again from Idle.
#pragma once

#include "engine/scene/Component.h"
#include "game/play/tutorial/TutorialHandAnimation.h"
#include "game/play/tutorial/TutorialHandStateExitHook.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Engine
{
class Animator;
}
namespace Engine::UI
{
class CanvasGroup;
class Image;
class Label;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::Tutorial
{

class TutorialHand;

class TutorialHandAnimator : public Engine::Component
{
  public:
    // One gesture's length, and when in it the finger touches (real seconds).
    static constexpr float STATE_SECONDS = 1.2f;
    static constexpr float TOUCH_SECONDS = 0.4f;

    struct GestureState
    {
        std::vector<TutorialHandStateExitHook> exitHooks;
    };

    Engine::Animator* animator = nullptr;
    // The picture of the hand (its pivot at the fingertip), its fade, the ripple of a tap and the arrow
    // that shows the way of a swipe.
    Engine::UI::UIElement* handPicture = nullptr;
    Engine::UI::CanvasGroup* fade = nullptr;
    Engine::UI::UIElement* ripple = nullptr;
    Engine::UI::Label* arrow = nullptr;
    // How far the finger travels from the middle, in the hand picture's own widths.
    float travel = 0.9f;

    // The three gesture states, in the order of TutorialHandAnimation.
    std::array<GestureState, 3> states;

    std::optional<TutorialHandAnimation> CurrentState() const { return current; }
    float StateTime() const { return elapsed; }
    // Where the fingertip stands now, from the hand's place, in the hand picture's widths.
    glm::vec2 FingerOffset() const { return offset; }
    // The way the finger is drawing (zero for a tap).
    glm::vec2 SwipeDirection() const;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Enter(TutorialHandAnimation _state);
    void Exit();
    void Pose();

    std::optional<TutorialHandAnimation> current;
    float elapsed = 0.0f;
    bool touched = false;
    // Which way "anything but left" draws: up, right, down in turn, from the first play on.
    int notLeftTurn = -1;
    glm::vec2 offset{0.0f};
};

} // namespace Brindell::Zintar2::Tutorial
