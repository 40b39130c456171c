// The level cube's animation state machine. Two layers read the animator's parameters: the lock layer
// (Locked, Unlocking, Unlocked, Locking) and the gold layer (Normal, Gilding, Gold). The triggers jump
// straight to a state; a changed bool plays the animation state in between, whose end is reported to
// the cube by its state hook. While disabled it leaves the cube's looks to whoever fades them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Animator;
}

namespace Brindell::Zintar2::FrontEnd
{

class LevelViz;

class LevelVizAnimator : public Engine::Component
{
  public:
    enum class LockState
    {
        Locked,
        Unlocking,
        Unlocked,
        Locking,
    };
    enum class GoldState
    {
        Normal,
        Gilding,
        Gold,
    };

    static constexpr float UNLOCK_DURATION = 0.6f;
    static constexpr float GOLD_DURATION = 0.7f;

    Engine::Color unlockedColor{0.93f, 0.95f, 0.98f, 1.0f};
    Engine::Color lockedColor{0.42f, 0.45f, 0.52f, 1.0f};
    Engine::Color goldColor{1.0f, 0.78f, 0.26f, 1.0f};
    Engine::Color goldEmission{0.28f, 0.17f, 0.0f, 1.0f};

    LockState GetLockState() const { return lockState; }
    GoldState GetGoldState() const { return goldState; }
    // Unlocked share (0 locked, 1 unlocked) and gold share, as drawn now.
    float Openness() const { return openness; }
    float Goldness() const { return goldness; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    LevelViz* Cube() const;
    void Apply(LevelViz& _cube);

    // The animator and its count of changes when the last update ended: nothing changed since, and both
    // layers resting, an update has nothing to do but keep the looks.
    const Engine::Animator* seenAnimator = nullptr;
    std::uint64_t seenChanges = 0;
    LockState lockState = LockState::Locked;
    GoldState goldState = GoldState::Normal;
    float lockTime = 0.0f;
    float goldTime = 0.0f;
    float openness = 0.0f;
    float goldness = 0.0f;
    // What the cube's looks were last given: a cube at rest is not given them again every frame. Forgotten
    // when the animator is switched back on (a fade may have changed the looks meanwhile).
    struct Applied
    {
        float openness = 0.0f;
        float goldness = 0.0f;
        Engine::Color locked;
        Engine::Color unlocked;
        Engine::Color gold;
        Engine::Color emission;
        bool operator==(const Applied&) const = default;
    };
    std::optional<Applied> applied;
};

// State hooks: when their state is exited they tell the level cube above the state machine's object.
class LevelVizStateAnimationComplete
{
  public:
    static void OnStateExit(Engine::GameObject& _animatorObject);
};

class LevelVizGoldStateAnimationComplete
{
  public:
    static void OnStateExit(Engine::GameObject& _animatorObject);
};

} // namespace Brindell::Zintar2::FrontEnd
