// A level played with no player, the way the menu starts it: selected in its own track, seeded, and its
// rooms generated one after the other until it ends or the cap is reached.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}
namespace Brindell::Zintar2::Levels::Generation
{
class RoomDescription;
}

namespace Brindell::Zintar2::Content
{

struct LevelRun
{
    int rooms = 0;
    // The time the timer gives a room, on average over the run (the level's time for a level timer).
    float meanRoomTime = 0.0f;
    // What the level really plays once its twists have set it up: its room count and star thresholds.
    int playedRoomCount = 0;
    std::vector<int> playedStars;

    // Each room, with the id of the sequence definition it was drawn from and the time its timer gives.
    using RoomVisitor = std::function<void(const Levels::Generation::RoomDescription&,
                                           const std::string& _sequenceId, float _time)>;

    static LevelRun Play(const Definitions::LevelDefinition& _level, int _seed, int _maxRooms,
                         const RoomVisitor& _visitor = {});
};

} // namespace Brindell::Zintar2::Content
