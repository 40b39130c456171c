// The missing-door world: which rooms leave no door to take, and openings that never change.
#include "LegacyFixture.h"

#include "engine/core/Log.h"
#include "game/legacy/WorldMissingDoor.h"

#include <gtest/gtest.h>
#include <set>

using namespace LegacyFixture;

// Checks the missing-door world in two ways: a table says which rooms of which entry are
// impossible, and the first entry of a level has to look the same whatever the seed. The table
// goes through ExpectImpossibleRooms, which also compares the number of entries and rooms, so
// adding or reordering either in a pool means changing the table.
TEST(LegacyMissingDoorWorld, RoomsWithoutAnObeyingDoorAreExactlyTheImpossibleOnes)
{
    struct Case
    {
        PoolBuilder level;
        ImpossibleRooms impossible;
    };
    // The position in a list is the room's place in its entry: {false, false, true} is an entry of
    // three rooms where the last alone is impossible.
    const std::vector<Case> cases = {
        {&WorldMissingDoor::level0, {{true}, {true}, {false}, {true}, {false}, {false}, {true}, {true}}},
        {&WorldMissingDoor::level1,
         {{true}, {true}, {false}, {false}, {false}, {true}, {true}, {false, false, true}}},
        {&WorldMissingDoor::level2, {{true}, {false}, {true}, {false}, {false, true}, {false}}},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 100; ++seed)
            ExpectImpossibleRooms(c.level, c.impossible, seed);
}

TEST(LegacyMissingDoorWorld, OpeningsAreTheSameRoomForEverySeed)
{
    for (auto level : {&WorldMissingDoor::level0, &WorldMissingDoor::level1, &WorldMissingDoor::level2})
    {
        // Made anew for each level, so levels may differ in their opening while the seeds of one
        // level may not.
        std::set<std::pair<std::vector<Token>, std::vector<Token>>> seen;
        for (int seed = 0; seed < 50; ++seed)
        {
            SeededRandomizer randomizer(seed);
            auto pool = level(randomizer);
            const Rooms rooms = PlayEntry(*pool, 0, seed);
            const auto& doors = rooms[0]->Doors();
            // Rule words and door colours form one key, so a change in either adds a second
            // element.
            seen.insert({rooms[0]->Rule().Tokens(),
                         {doors.upColor, doors.rightColor, doors.downColor, doors.leftColor}});
            EXPECT_TRUE(rooms[0]->IsValid(Token::nothing));
        }
        EXPECT_EQ(seen.size(), 1u);
    }
}
