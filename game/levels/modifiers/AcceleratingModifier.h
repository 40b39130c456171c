// Shortens the room timer step by step: every few rooms the timer shrinks by a tenth of the room's time,
// down to the shortest readable room.
#pragma once

#include "game/levels/RoomDescription.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Combines a room timer rule with an announcement: the timer side lowers a running multiplier, and
// the message side tells listeners when that happens. The multiplier lives in the object between
// rooms, so the rooms must be timed in order on the same instance, after Init.
class AcceleratingModifier : public Definitions::AbstractLevelModifierDefinition,
                             public ITimeModifier,
                             public IMessageEmitterModifier
{
  public:
    static constexpr const char* ROOM_INTERVAL_PARAMETER = "acceleratingRoomInterval";
    // Counted in rooms; used when the level gives no interval of its own.
    static constexpr int DEFAULT_ROOM_INTERVAL = 8;
    // Subtracted from the multiplier, not multiplied into it, so the steps are even: 1.0, 0.9,
    // 0.8.
    static constexpr float TIME_MULTIPLIER_DECREMENT = 0.1f;
    static constexpr float START_TIME_MULTIPLIER = 1.0f;
    // Compared with the time of a one-direction room at the new multiplier, not with the time of
    // the room in play.
    static constexpr float MINIMUM_ROOM_DURATION = 0.7f;

    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    const DefaultParameterMap* DefaultParameters() const override;
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const Definitions::AbstractCombinedLevelModifierDefinition* _combiner) override;

    Game::TimerType HandledTimerType() const override;
    // Empty because this modifier handles the room timer; the level-wide times are left as they
    // came in.
    void InitPlayTimeForLevel(IPlayedLevel&, float&, float&) override {}
    void InitPlayTimeForRoom(IPlayedLevel& _gameManager, const Generation::RoomDescription& _room,
                             float& _playTime, float& _playTimeForWidth) override;
    Engine::Event<const MessageData&>& OnMessageEmitted() override { return onMessageEmitted; }

    float CurrentTimeMultiplier() const { return currentTimeMultiplier; }

  private:
    float currentTimeMultiplier = START_TIME_MULTIPLIER;
    // Null until Init, and read without a check when a room is timed.
    std::shared_ptr<const Generation::RoomDescription> singleDirectionRoomDescription;
    Engine::Event<const MessageData&> onMessageEmitted;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
