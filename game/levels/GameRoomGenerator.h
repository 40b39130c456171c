// The rooms of one level run: the level's start sequences first, then weighted draws from the sequence
// mix, never too many impossible openings in a row nor two bare "nothing" rooms in a row. Every draw
// comes from one seeded generator in a fixed order, so a seed fixes the whole run.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/GameRoomGeneratorCursor.h"
#include "game/levels/RoomDescription.h"

#include <memory>
#include <string>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::Levels::Modifiers
{
class ILevelRoomCountModifier;
class IRemainingRoomCountModifier;
class IRoomDescriptionModifier;
} // namespace Brindell::Zintar2::Levels::Modifiers

namespace Brindell::Zintar2::Levels::Generation
{

class GameRoomGenerator
{
  public:
    static constexpr int ENDLESS_ROOM_COUNT = 2147483647;
    // Rejected weighted draws allowed before a draw gives up on its checks; content never comes near it.
    static constexpr int MAX_DRAW_ATTEMPTS = 1000;

    // The generator observes the level and the modifiers; they must outlive the run.
    GameRoomGenerator(const Definitions::LevelDefinition& _definition, int _seed,
                      Modifiers::ILevelRoomCountModifier& _levelRoomCountModifier,
                      Modifiers::IRemainingRoomCountModifier& _remainingRoomCountModifier,
                      Modifiers::IRoomDescriptionModifier& _roomDescriptionModifier);

    int LevelRoomCount() const;
    int CurrentRoom() const { return cursor.CurrentRoom(); }
    int Seed() const { return randomizer.Seed(); }
    const GameRoomGeneratorCursor& Cursor() const { return cursor; }

    bool HasNextRoomDescription() const { return CurrentRoom() < LevelRoomCount(); }
    // True, with the current room advanced past the last one, when the level is over.
    bool HasReachEndOfLevel();
    // The next room; none past the end of the level, or when no sequence could be drawn (logged).
    std::shared_ptr<const RoomDescription> NextRoomDescription();
    // The next sequence of the run; none when the content leaves nothing to draw (logged).
    std::shared_ptr<RoomSequence> DrawSequence();
    // The id of the sequence definition the cursor's sequence was drawn from; empty for a sequence that a
    // modifier made itself.
    const std::string& CurrentSequenceId() const;
    // Set once a draw has failed: the run cannot go on and ends at the next request.
    bool HasFailedToDraw() const { return failedToDraw; }

  private:
    std::shared_ptr<RoomSequence> ResolveSequence(const std::string& _sequenceId);
    std::shared_ptr<RoomSequence> DrawWeightedSequence();
    bool TooMuchImpossibleInARow(const std::shared_ptr<RoomSequence>& _candidate);
    bool TooMuchNothingInARow(const std::shared_ptr<RoomSequence>& _candidate);
    std::shared_ptr<const RoomDescription> FirstFutureRoom(const RoomSequence& _candidate);

    GameRoomGeneratorCursor cursor;
    std::shared_ptr<const RoomDescription> lastRoom;
    int impossibleRoomCountInARow = 0;
    int impossibleRoomCountMax = 4;
    const Definitions::LevelDefinition* levelDefinition;
    Maths::Randomization::SeededRandomizer randomizer;
    Modifiers::ILevelRoomCountModifier* levelRoomCountModifier;
    Modifiers::IRemainingRoomCountModifier* remainingRoomCountModifier;
    Modifiers::IRoomDescriptionModifier* roomDescriptionModifier;
    bool failedToDraw = false;
    const RoomSequence* lastDrawnSequence = nullptr;
    std::string lastDrawnSequenceId;
    std::string resolvedSequenceId;
};

} // namespace Brindell::Zintar2::Levels::Generation
