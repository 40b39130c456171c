// The legacy campaign's room generator: it walks a campaign table room by room, shares each level's rooms
// out over the pools played so far, and draws sequences so that one world does not run too long and
// impossible or bare "nothing" rooms do not pile up. Same seed, world and level: same rooms.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/legacy/LevelDef.h"
#include "game/legacy/LevelType.h"
#include "game/legacy/RoomIndex.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

class GameRoomGenerator
{
  public:
    using SeededRandomizer = Maths::Randomization::SeededRandomizer;
    using RoomDescription = Levels::Generation::RoomDescription;
    // Builds a campaign table from the generator's child; the story and endless tables by default.
    using TableBuilder = std::function<CampaignTable(SeededRandomizer&)>;

    static constexpr const char* UNABLE_TO_DRAW_SEQUENCE = "Unable to draw sequence !";
    static constexpr const char* UNABLE_TO_GENERATE_ROOM = "Unable to generate Room description !";

    explicit GameRoomGenerator(LevelType _levelType = LevelType::story);
    // Another table of the same shape rules, for tools and checks.
    GameRoomGenerator(LevelType _levelType, TableBuilder _tableBuilder);

    // Jumps before the first room of (world, level) and reseeds; a level outside the table is logged and
    // leaves the generator at the start of the campaign.
    void Reset(int _seed, int _world, int _level);
    // The next room; none once the campaign is over or after a failure, which ends the run (logged).
    std::shared_ptr<const RoomDescription> NextRoomDescription();
    // Steps back to the room that shows the rule of the current chain of hidden-word rooms, so that the
    // next room handed out is that one.
    void RewindToTheClosestThenRuleRoom();

    int CurrentWorld() const { return currentPosition.World(); }
    int CurrentLevel() const { return currentPosition.Level(); }
    int CurrentRoom() const { return currentPosition.Room(); }
    int RoomPassed() const { return currentPosition.Room(); }
    int RoomCount() const { return RoomCountForLevel(CurrentWorld(), CurrentLevel()); }
    // The table's count in the story (0 outside it), 0 in the endless run.
    int RoomCountForLevel(int _world, int _level) const;
    int RoomCountBeforeEnd() const;
    int RoomCountForTheEndOfTheGame() const;
    bool WillChangeLevel() const { return currentPosition.WillChangeLevel(); }
    float TimeFromRoom(float _time) const;

    bool HasFailed() const { return failed; }
    // The room budget left per pool index, from the first pool to the current level's.
    const std::vector<int>& RoomByPool() const { return roomByPool; }
    const CampaignTable& Table() const { return *roomCountByLevel; }
    // The pool index of (world, level): levels numbered in campaign order.
    int PoolIndexOf(int _world, int _level) const;

  private:
    void Initialize();
    void RecomputeRoomByPool();
    int GetRandomPoolIndex();
    std::shared_ptr<Levels::Generation::RoomSequence> DrawSequence();
    bool IsAcceptable(const Levels::Generation::RoomSequence& _candidate);
    int WorldGroupOf(int _poolIndex) const { return _poolIndex / levelToWorldStep; }
    std::shared_ptr<RoomSequencePool> PoolAt(int _poolIndex) const;
    void Fail(const char* _message);
    int RoomCountForLevelInTable(int _world, int _level) const;

    TableBuilder tableBuilder;
    std::vector<std::vector<std::shared_ptr<RoomSequencePool>>> sequencePoolByLevel;
    std::shared_ptr<const CampaignTable> roomCountByLevel;
    SeededRandomizer randomGenerator;
    RoomIndex currentPosition;
    std::vector<int> roomByPool;
    std::shared_ptr<Levels::Generation::RoomSequence> currentSequence;
    int indexInSequence = 0;
    std::shared_ptr<const RoomDescription> lastRoom;
    int sameWorldPoolCounter = 0;
    int lastWorldPool = 1000;
    int sameWorldPoolMax = 2;
    LevelType levelType = LevelType::story;
    int levelToWorldStep = 3;
    int impossibleRoomCountInARow = 0;
    int impossibleRoomCountMax = 4;
    bool failed = false;
};

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
