// Small campaign tables of the legacy generator's shapes, whose pools hand out rooms that say where they
// came from, so that a test reads budgets and draws off the rooms alone.
#pragma once

#include "engine/core/Log.h"
#include "game/legacy/GameRoomGenerator.h"
#include "game/legacy/LegacyPools.h"
#include "game/legacy/RoomSequencePool.h"
#include "game/levels/RoomDescription.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace LegacyFixture
{

using namespace Brindell::Zintar2::Levels::Legacy;
using namespace Brindell::Zintar2::Levels::Legacy::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;
using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::Token;

struct LevelShape
{
    int roomCount;
    float weight;
};

// Every pool opens with one `up` room and offers single rooms made by _entries(world, level).
using EntryMaker = std::function<std::vector<std::shared_ptr<RoomDescription>>(int _world, int _level)>;

inline GameRoomGenerator::TableBuilder TableOf(std::vector<std::vector<LevelShape>> _shape,
                                               EntryMaker _entries)
{
    return [_shape, _entries](SeededRandomizer& _randomizer)
    {
        CampaignTable table;
        for (int world = 0; world < static_cast<int>(_shape.size()); ++world)
        {
            auto& levels = table.emplace_back();
            for (int level = 0; level < static_cast<int>(_shape[world].size()); ++level)
            {
                SeededRandomizer child = _randomizer.CreateChild(-1);
                auto pool = LegacyPools::NewPool(child);
                pool->AddSequence(LegacyPools::Fixed({LegacyPools::SingleWordRoom(Token::up)}));
                for (auto& room : _entries(world, level))
                    pool->AddSequence(LegacyPools::Fixed({room}));
                levels.emplace_back(_shape[world][level].roomCount, pool, _shape[world][level].weight);
            }
        }
        return table;
    };
}

inline std::vector<std::shared_ptr<RoomDescription>> OneRoomOf(Token _word)
{
    return {LegacyPools::SingleWordRoom(_word)};
}

// The story's shape: one level, then worlds of three, thirty rooms each.
inline std::vector<std::vector<LevelShape>> StoryShape()
{
    return {{{30, 1.0f}}, {{30, 1.0f}, {30, 1.0f}, {30, 1.0f}}, {{30, 0.3f}, {30, 0.3f}, {30, 0.3f}}};
}

// The endless run's shape: one world of ten levels.
inline std::vector<std::vector<LevelShape>> EndlessShape()
{
    return {{{5, 1.0f},
             {10, 1.0f},
             {10, 0.3f},
             {20, 1.0f},
             {20, 1.0f},
             {30, 1.0f},
             {30, 0.3f},
             {30, 0.5f},
             {30, 1.0f},
             {572, 1.0f}}};
}

// The rooms of one pool entry played on generators of _seed, as the generator would fetch them.
using Rooms = std::vector<std::shared_ptr<const RoomDescription>>;

inline Rooms PlayEntry(RoomSequencePool& _pool, std::size_t _entry, int _seed)
{
    const auto sequence = _pool.Sequences()[_entry]->GenerateRoomSequence(SeededRandomizer(_seed));
    Rooms rooms;
    SeededRandomizer roomRandomizer(_seed + 1000);
    for (const auto& room : *sequence)
        rooms.push_back(room->GetRoom(roomRandomizer.CreateChild(-1)));
    return rooms;
}

using PoolBuilder = std::shared_ptr<RoomSequencePool> (*)(SeededRandomizer&);
// Per entry, per room in order: whether no door obeys (waiting is right).
using ImpossibleRooms = std::vector<std::vector<bool>>;

// Builds the pool from _seed and plays every entry: building takes one draw, each entry builds its declared
// rooms, exactly the listed rooms are impossible, and nothing is logged (every ink list fits its rule).
// _eachRoom also sees every room with its place in its entry.
inline void
ExpectImpossibleRooms(PoolBuilder _level, const ImpossibleRooms& _impossible, int _seed,
                      const std::function<void(const RoomDescription&, std::size_t)>& _eachRoom = {})
{
    SeededRandomizer randomizer(_seed);
    auto pool = _level(randomizer);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    ASSERT_EQ(pool->Sequences().size(), _impossible.size());
    Engine::LogCapture log;
    for (std::size_t entry = 0; entry < _impossible.size(); ++entry)
    {
        const Rooms rooms = PlayEntry(*pool, entry, _seed);
        ASSERT_EQ(rooms.size(), _impossible[entry].size()) << "entry " << entry;
        ASSERT_EQ(pool->Sequences()[entry]->Length(), static_cast<int>(rooms.size()));
        for (std::size_t room = 0; room < rooms.size(); ++room)
        {
            EXPECT_EQ(rooms[room]->IsImpossible(), _impossible[entry][room])
                << "entry " << entry << " room " << room << " seed " << _seed;
            if (_eachRoom)
                _eachRoom(*rooms[room], room);
        }
    }
    EXPECT_TRUE(log.Errors().empty()) << "seed " << _seed;
    EXPECT_TRUE(log.Warnings().empty()) << "seed " << _seed;
}

} // namespace LegacyFixture
