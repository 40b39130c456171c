/*
 * Passes a played-out state on to the hand on the animator's own object; where there is no hand,
 * nothing happens.
 */
#include "game/play/tutorial/TutorialHandStateExitHook.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/play/tutorial/TutorialHand.h"

namespace Brindell::Zintar2::Tutorial
{

void TutorialHandStateExitHook::OnStateExit(Engine::Animator& _animator) const
{
    if (TutorialHand* hand = _animator.GetGameObject().GetComponent<TutorialHand>())
        hand->NotifyAnimationComplete();
}

} // namespace Brindell::Zintar2::Tutorial
