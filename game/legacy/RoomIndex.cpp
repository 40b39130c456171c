// Walking a legacy campaign table.
#include "game/legacy/RoomIndex.h"

#include <algorithm>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

// Moves a cursor through the table, carrying from room to level to world as each runs out. Room -1
// means "before the first room", so a Next after Reset lands on room 0. Counts are 0 outside the
// table, which lets the other methods test bounds without reading it.
int RoomIndex::LevelCountOf(int _world) const
{
    if (roomCountByLevel == nullptr || _world < 0 || _world >= static_cast<int>(roomCountByLevel->size()))
        return 0;
    return static_cast<int>((*roomCountByLevel)[static_cast<std::size_t>(_world)].size());
}

int RoomIndex::RoomCountOf(int _world, int _level) const
{
    if (_level < 0 || _level >= LevelCountOf(_world))
        return 0;
    return (*roomCountByLevel)[static_cast<std::size_t>(_world)][static_cast<std::size_t>(_level)].roomCount;
}

bool RoomIndex::Next()
{
    // Past the end the position stays put instead of walking further off the table.
    if (!IsInTable())
        return false;
    previousRoom = room;
    ++room;
    // In a level of 30 rooms, going from 28 to 29 stays here; 30 carries into the next level.
    if (room < RoomCountOf(world, level))
        return true;
    return NextLevel();
}

bool RoomIndex::NextLevel()
{
    // A direct call before the first room only enters the current level instead of skipping it.
    if (room == -1)
    {
        room = 0;
        return true;
    }
    room = 0;
    previousLevel = level;
    ++level;
    if (level >= LevelCountOf(world))
        return NextWorld();
    return true;
}

bool RoomIndex::NextWorld()
{
    level = 0;
    room = 0;
    previousWorld = world;
    ++world;
    // After the last world, world equals the table size, so IsInTable fails and Next stops moving.
    return world < static_cast<int>(roomCountByLevel == nullptr ? 0 : roomCountByLevel->size());
}

void RoomIndex::Previous()
{
    previousRoom = room;
    // Stops at -1 and never returns to an earlier level.
    room = std::max(room - 1, -1);
}

void RoomIndex::Reset()
{
    world = 0;
    level = 0;
    room = -1;
}

std::shared_ptr<RoomSequencePool> RoomIndex::GetPool() const
{
    if (!IsInTable())
        return nullptr;
    return (*roomCountByLevel)[static_cast<std::size_t>(world)][static_cast<std::size_t>(level)].sequencePool;
}

bool RoomIndex::WillChangeLevel() const
{
    return room + 1 >= RoomCountOf(world, level);
}

bool RoomIndex::LevelLowerOrEqual(const RoomIndex& _other) const
{
    return _other.world < world || (_other.world == world && _other.level <= level);
}

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
