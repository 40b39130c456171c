/*
 * Turns the animator's bools and triggers into two shares, openness and goldness, and colours the
 * cube from them. Each update takes the triggers, compares the bools with the current states,
 * advances a running animation and hands the result to Apply, which writes to the renderers only
 * when something differs from the last time. The ends of animations are reported last, through the
 * state hooks, which find the cube and raise its waiting callbacks. Those callbacks therefore run
 * with the final looks already drawn.
 */
#include "game/frontend/LevelVizAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/LevelViz.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// Does not clamp, so the share must lie between 0 and 1, as openness and goldness do.
Engine::Color Mix(const Engine::Color& _a, const Engine::Color& _b, float _t)
{
    return {_a.r + (_b.r - _a.r) * _t, _a.g + (_b.g - _a.g) * _t, _a.b + (_b.b - _a.b) * _t,
            _a.a + (_b.a - _a.a) * _t};
}

float SmoothStep(float _t)
{
    // The last frame of an animation usually overshoots its duration, and the clamp holds the
    // result at 1. A quarter of the way gives 0.156, half gives 0.5.
    _t = std::clamp(_t, 0.0f, 1.0f);
    return _t * _t * (3.0f - 2.0f * _t);
}
} // namespace

void LevelVizStateAnimationComplete::OnStateExit(Engine::GameObject& _animatorObject)
{
    if (auto* cube = _animatorObject.GetComponentInParent<LevelViz>(true))
        cube->NotifyLockOrUnlockAnimationComplete();
}

void LevelVizGoldStateAnimationComplete::OnStateExit(Engine::GameObject& _animatorObject)
{
    if (auto* cube = _animatorObject.GetComponentInParent<LevelViz>(true))
        cube->NotifyGoldAnimationComplete();
}

LevelViz* LevelVizAnimator::Cube() const
{
    return GetGameObject().GetComponentInParent<LevelViz>(true);
}

void LevelVizAnimator::Update()
{
    LevelViz* cube = Cube();
    if (cube == nullptr || cube->lockAnimator == nullptr)
        return;
    Engine::Animator& animator = *cube->lockAnimator;
    const float deltaTime = Engine::Time::deltaTime;
    // At rest, a layer's state already follows its bool (a changed one would have started an animation),
    // so with no parameter changed since, the update below would change nothing.
    const bool resting = (lockState == LockState::Locked || lockState == LockState::Unlocked) &&
                         goldState != GoldState::Gilding;
    if (resting && seenAnimator == &animator && seenChanges == animator.Changes())
    {
        // Still called at rest because the colours are public and may have changed; otherwise it
        // ends after one comparison.
        Apply(*cube);
        return;
    }
    static const std::string lockTrigger = LevelViz::LOCK_TRIGGER;
    static const std::string unlockTrigger = LevelViz::UNLOCK_TRIGGER;
    static const std::string unlockedParameter = LevelViz::UNLOCKED_PARAMETER;
    static const std::string setGoldTrigger = LevelViz::SET_GOLD_TRIGGER;
    static const std::string removeGoldTrigger = LevelViz::REMOVE_GOLD_TRIGGER;
    static const std::string goldParameter = LevelViz::GOLD_PARAMETER;

    // Lock layer: a trigger jumps, a changed bool plays the animation in between.
    if (animator.ConsumeTrigger(lockTrigger))
        lockState = LockState::Locked;
    // Taken after the lock trigger, so unlocking wins if both are waiting.
    if (animator.ConsumeTrigger(unlockTrigger))
        lockState = LockState::Unlocked;
    const bool unlocked = animator.GetBool(unlockedParameter);
    if (lockState == LockState::Locked && unlocked)
    {
        lockState = LockState::Unlocking;
        lockTime = 0.0f;
    }
    else if (lockState == LockState::Unlocked && !unlocked)
    {
        lockState = LockState::Locking;
        lockTime = 0.0f;
    }
    bool lockAnimationEnded = false;
    if (lockState == LockState::Unlocking || lockState == LockState::Locking)
    {
        lockTime += deltaTime;
        // Halfway, at 0.3 of 0.6 seconds, t is 0.5. Locking runs the same curve backwards.
        const float t = SmoothStep(lockTime / UNLOCK_DURATION);
        openness = lockState == LockState::Unlocking ? t : 1.0f - t;
        // The end is judged by the raw time. By then t is exactly 1, so openness already has its
        // resting value in this frame.
        if (lockTime >= UNLOCK_DURATION)
        {
            lockState = lockState == LockState::Unlocking ? LockState::Unlocked : LockState::Locked;
            lockAnimationEnded = true;
        }
    }
    else
        openness = lockState == LockState::Unlocked ? 1.0f : 0.0f;

    // Gold layer.
    if (animator.ConsumeTrigger(setGoldTrigger))
        goldState = GoldState::Gold;
    if (animator.ConsumeTrigger(removeGoldTrigger))
        goldState = GoldState::Normal;
    const bool gold = animator.GetBool(goldParameter);
    // Only the way to gold is animated. A cleared bool drops to Normal at once, even during
    // Gilding, and reports no end.
    if (goldState == GoldState::Normal && gold)
    {
        goldState = GoldState::Gilding;
        goldTime = 0.0f;
    }
    else if (goldState != GoldState::Normal && !gold)
        goldState = GoldState::Normal;
    bool goldAnimationEnded = false;
    if (goldState == GoldState::Gilding)
    {
        goldTime += deltaTime;
        goldness = SmoothStep(goldTime / GOLD_DURATION);
        if (goldTime >= GOLD_DURATION)
        {
            goldState = GoldState::Gold;
            goldAnimationEnded = true;
        }
    }
    else
        goldness = goldState == GoldState::Gold ? 1.0f : 0.0f;

    Apply(*cube);
    // Noted before the hooks run: a callback may set another parameter, and that must count as a
    // change in the next update, or its animation would not start.
    seenAnimator = &animator;
    seenChanges = animator.Changes();
    if (lockAnimationEnded)
        LevelVizStateAnimationComplete::OnStateExit(GetGameObject());
    if (goldAnimationEnded)
        LevelVizGoldStateAnimationComplete::OnStateExit(GetGameObject());
}

// Forgetting both makes the next update run in full and write the looks again. States and times
// are kept, so an animation that was interrupted goes on from where it stopped.
void LevelVizAnimator::OnEnable()
{
    applied.reset();
    seenAnimator = nullptr;
}

void LevelVizAnimator::Apply(LevelViz& _cube)
{
    // The colours are part of the comparison, so editing one repaints a resting cube.
    const Applied now{openness, goldness, lockedColor, unlockedColor, goldColor, goldEmission};
    if (applied == now)
        return;
    applied = now;
    if (_cube.cubeRenderer != nullptr)
    {
        Engine::MaterialPropertyBlock block;
        _cube.cubeRenderer->GetPropertyBlock(block);
        // Gold is laid over the lock colour: at goldness 1 the cube is pure gold whatever its
        // openness. Half open without gold, red is 0.675, midway between 0.42 and 0.93.
        Engine::Color color = Mix(Mix(lockedColor, unlockedColor, openness), goldColor, goldness);
        block.SetVector("_BaseColor", glm::vec4(color.r, color.g, color.b, 1.0f));
        // Full colour and alpha are written back because LevelViz::Fade lowers them in this same
        // block.
        block.SetVector("_Color", glm::vec4(1.0f));
        block.SetFloat("_Alpha", 1.0f);
        block.SetVector("_EmissionColor", glm::vec4(goldEmission.r * goldness, goldEmission.g * goldness,
                                                    goldEmission.b * goldness, 0.0f));
        _cube.cubeRenderer->SetPropertyBlock(block);
    }
    // The number shows once the cube is open; the lock stands in its place before.
    if (_cube.levelNumber != nullptr)
        _cube.levelNumber->SetAlpha(openness);
    if (_cube.lockRenderer != nullptr)
    {
        Engine::MaterialPropertyBlock block;
        // The existing block is read first, so the lock keeps its tint and only its alpha follows
        // openness.
        _cube.lockRenderer->GetPropertyBlock(block);
        glm::vec4 color = block.GetVector("_Color", glm::vec4(1.0f));
        color.a = 1.0f - openness;
        block.SetVector("_Color", color);
        _cube.lockRenderer->SetPropertyBlock(block);
        // The lock lifts off as the cube opens.
        _cube.lockRenderer->GetTransform().SetLocalScale(glm::vec3(1.0f + 0.6f * openness));
    }
}

} // namespace Brindell::Zintar2::FrontEnd
