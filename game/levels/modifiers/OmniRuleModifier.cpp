// One rule over many rooms.
#include "game/levels/modifiers/OmniRuleModifier.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/GameRoomGenerator.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/TimerType.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Plays a whole level from one sequence: the first room is its first entry and later rooms are
// picked from it at random. Rooms flagged impossible are kept apart by redrawing, using the last
// such room remembered between calls. The sentence is given only for the first rooms, and the
// timer of impossible rooms is adjusted. Init must run before each run of the level, as it clears
// that memory.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> OmniRuleModifier::Clone() const
{
    return std::make_unique<OmniRuleModifier>(*this);
}

void OmniRuleModifier::Init(const Definitions::LevelDefinition* _levelDefinition,
                            const Definitions::AbstractCombinedLevelModifierDefinition* _combiner)
{
    AbstractLevelModifierDefinition::Init(_levelDefinition, _combiner);
    allSequences = _levelDefinition != nullptr ? _levelDefinition->AllSequences()
                                               : std::vector<Definitions::WeightedSequenceWithLength>{};
    // No impossible room yet. With -1, the distance measured at room 3 is 4.
    lastImpossibleRoom = -1;
}

std::shared_ptr<const Generation::RoomDescription>
OmniRuleModifier::GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                                         Generation::GameRoomGeneratorCursor& _cursor,
                                         Maths::Randomization::SeededRandomizer _randomizer)
{
    // Draws only while the cursor has no sequence and never checks for its end, so the same one
    // serves every later room.
    if (_cursor.currentSequence == nullptr)
        _cursor.currentSequence = _roomGenerator.DrawSequence();
    if (!DebugTools::Assert::IsNotNull(_cursor.currentSequence, "Unable to draw sequence !"))
        return nullptr;
    const Generation::RoomSequence& sequence = *_cursor.currentSequence;
    // An empty sequence has no entry 0 and no range to pick from, so it is refused before the
    // loop.
    if (!DebugTools::Assert::IsStrictlyGreaterThan(sequence.Length(), 0,
                                                   "The one sequence of the level is empty"))
        return nullptr;
    std::shared_ptr<const Generation::RoomDescription> room;
    for (int attempt = 1;; ++attempt)
    {
        // At room 0 each retry asks the same first entry again; elsewhere a retry picks a new
        // index.
        const int index = _cursor.CurrentRoom() == 0 ? 0 : _randomizer.Range(0, sequence.Length());
        const std::shared_ptr<Generation::IRoomGenerator> factory = sequence[index];
        const Maths::Randomization::SeededRandomizer child = _randomizer.CreateChild(-1);
        room = factory != nullptr ? factory->GetRoom(child) : nullptr;
        if (room == nullptr)
            return nullptr;
        // A possible room is returned at once and leaves lastImpossibleRoom unchanged.
        if (!room->IsImpossible())
            return room;
        // An impossible room is accepted when far enough from the last one, or on the final
        // attempt, so a sequence of nothing but impossible rooms cannot loop forever. With the
        // last at room 4, room 6 is at distance 2.
        if (_cursor.CurrentRoom() - lastImpossibleRoom >= MIN_IMPOSSIBLE_ROOM_INTERVAL ||
            attempt == MAX_ATTEMPTS)
            break;
    }
    lastImpossibleRoom = _cursor.CurrentRoom();
    return room;
}

std::string OmniRuleModifier::TransformRoomDescriptionSentence(int _roomNumber,
                                                               std::string _roomDescriptionSentence)
{
    // Rooms 0 and 1 keep their sentence; from room 2 on it is empty.
    return _roomNumber < 2 ? _roomDescriptionSentence : std::string();
}

Game::TimerType OmniRuleModifier::HandledTimerType() const
{
    return Game::TimerType::room;
}

void OmniRuleModifier::InitPlayTimeForRoom(IPlayedLevel&, const Generation::RoomDescription& _room,
                                           float& _playTime, float&)
{
    // Adjusts a time already set, so it must run after the modifier that sets it. A time exactly
    // at the threshold is unchanged, and the width time is never touched.
    if (_room.IsImpossible() && _playTime > IMPOSSIBLE_TIME_THRESHOLD)
        _playTime = _playTime * IMPOSSIBLE_TIME_MULTIPLIER;
}

} // namespace Brindell::Zintar2::Levels::Modifiers
