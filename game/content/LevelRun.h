// A level played with no player, the way the menu starts it: selected in its own track, seeded, and its
// rooms generated one after the other until it ends or the cap is reached.
#pragma once

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::Content
{

struct LevelRun
{
    int rooms = 0;
    // The time the timer gives a room, on average over the run (the level's time for a level timer).
    float meanRoomTime = 0.0f;

    static LevelRun Play(const Definitions::LevelDefinition& _level, int _seed, int _maxRooms);
};

} // namespace Brindell::Zintar2::Content
