// A position in a legacy campaign table: world, level and room, with the one before it. Once past the
// last world it stays there: nothing reads a world the table does not have.
#pragma once

#include "game/legacy/LevelDef.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

class RoomIndex
{
  public:
    explicit RoomIndex(std::shared_ptr<const CampaignTable> _roomCountByLevel = nullptr)
        : roomCountByLevel(std::move(_roomCountByLevel))
    {
    }

    // The next room; false once the campaign is over.
    bool Next();
    bool NextLevel();
    bool NextWorld();
    void Previous();
    void Reset();

    // The current level's pool; none outside the table.
    std::shared_ptr<RoomSequencePool> GetPool() const;
    bool WillChangeLevel() const;
    bool hasChangedLevel() const { return room == 0; }
    // _other is in an earlier world, or in this world at this level or an earlier one.
    bool LevelLowerOrEqual(const RoomIndex& _other) const;

    // The room count of (world, level); 0 outside the table.
    int RoomCountOf(int _world, int _level) const;
    int LevelCountOf(int _world) const;
    bool IsInTable() const { return LevelCountOf(world) > level && level >= 0; }

    int World() const { return world; }
    int Level() const { return level; }
    int Room() const { return room; }
    int PreviousRoom() const { return previousRoom; }
    int PreviousLevel() const { return previousLevel; }
    int PreviousWorld() const { return previousWorld; }
    void World(int _value) { world = _value; }
    void Level(int _value) { level = _value; }
    void Room(int _value) { room = _value; }

  private:
    std::shared_ptr<const CampaignTable> roomCountByLevel;
    int world = 0;
    int level = 0;
    int room = -1;
    int previousRoom = -1;
    int previousLevel = 0;
    int previousWorld = 0;
};

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
