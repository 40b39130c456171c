// The accelerating timer.
#include "game/levels/modifiers/AcceleratingModifier.h"

#include "game/levels/modifiers/IPlayedLevel.h"
#include "game/levels/modifiers/NormalLevelModifier.h"
#include "game/levels/modifiers/TimerType.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Scales the time of each room by a multiplier that drops at regular room intervals. Init puts the
// multiplier back to its start and builds the one-direction room that serves as the yardstick for
// the lower limit, so it must run before the first room is timed. Timing a room may first lower
// the multiplier and announce it, then applies it to the time handed in.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> AcceleratingModifier::Clone() const
{
    return std::make_unique<AcceleratingModifier>(*this);
}

const Definitions::AbstractLevelModifierDefinition::DefaultParameterMap*
AcceleratingModifier::DefaultParameters() const
{
    static const DefaultParameterMap defaults{
        {ROOM_INTERVAL_PARAMETER, {Collections::SerializableUnion(DEFAULT_ROOM_INTERVAL), true}}};
    return &defaults;
}

void AcceleratingModifier::Init(const Definitions::LevelDefinition* _levelDefinition,
                                const Definitions::AbstractCombinedLevelModifierDefinition* _combiner)
{
    // The multiplier is state of one play of the level; without the reset below, a second play
    // would start at the speed the last one reached.
    AbstractLevelModifierDefinition::Init(_levelDefinition, _combiner);
    currentTimeMultiplier = START_TIME_MULTIPLIER;
    singleDirectionRoomDescription = std::make_shared<Generation::RoomDescription>(
        std::initializer_list<Generation::Token>{Generation::Token::left});
}

Game::TimerType AcceleratingModifier::HandledTimerType() const
{
    return Game::TimerType::room;
}

void AcceleratingModifier::InitPlayTimeForRoom(IPlayedLevel& _gameManager,
                                               const Generation::RoomDescription&, float& _playTime, float&)
{
    const int interval = IntParameter(ROOM_INTERVAL_PARAMETER, DEFAULT_ROOM_INTERVAL);
    const int room = _gameManager.CurrentRoom();
    // An interval of 0 leaves the index as the remainder: no room ever accelerates.
    const int remainder = interval == 0 ? room : room % interval;
    // Room 0 also has remainder 0, so it is excluded to keep the start at full time. With the
    // default interval of 8 the steps fall on rooms 8, 16, 24 and so on. A second call for the
    // same room would take another step.
    if (room > 0 && remainder == 0)
    {
        const float multiplier = currentTimeMultiplier - TIME_MULTIPLIER_DECREMENT;
        // The step is tried on a copy first: when the shortest kind of room would fall below the
        // minimum, the multiplier stays as it is and no message is raised.
        if (multiplier > 0.0f &&
            singleDirectionRoomDescription->GetRoomTime(multiplier * NormalLevelModifier::RoomTimeFactor()) >=
                MINIMUM_ROOM_DURATION)
        {
            currentTimeMultiplier = multiplier;
            onMessageEmitted.Raise(
                MessageData{"game.messages.faster", MessageContext::roomStart, ModifierPriority::normal});
        }
    }
    // Applies to the rooms between two steps as well: after one step, rooms 8 to 15 get 0.9 of
    // their time, and from room 16 on 0.8.
    _playTime = _playTime * currentTimeMultiplier;
}

} // namespace Brindell::Zintar2::Levels::Modifiers
