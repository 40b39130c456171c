// Attached to the states of the tutorial hand's animation: when one of them has played out, the hand on
// the animation controller's object is told, so that it plays its gesture again or reports the end.
#pragma once

namespace Engine
{
class Animator;
}

namespace Brindell::Zintar2::Tutorial
{

class TutorialHandStateExitHook
{
  public:
    // A state it is attached to was exited on that controller.
    void OnStateExit(Engine::Animator& _animator) const;
};

} // namespace Brindell::Zintar2::Tutorial
