// The then world: chains whose later rooms hide the rule they carry on, and which rooms leave no door.
#include "LegacyFixture.h"

#include "engine/core/Log.h"
#include "game/legacy/WorldThen.h"

#include <gtest/gtest.h>

using namespace LegacyFixture;

TEST(LegacyThenWorld, ChainsHideWhatTheyCarryOnAndOnlyTheListedRoomsAreImpossible)
{
    struct Case
    {
        std::shared_ptr<RoomSequencePool> (*level)(SeededRandomizer&);
        // Per entry, per room: whether no door obeys the judged part.
        std::vector<std::vector<bool>> impossible;
    };
    const std::vector<Case> cases = {
        {&WorldThen::level0,
         {{false, false}, {false, false}, {false, true}, {false, false}, {false, false}, {true, false}}},
        // Waiting answers the judged part of level 1's third chain: no door obeys it.
        {&WorldThen::level1, {{false, false}, {false, false}, {true, true}, {false, false}, {false, true}}},
        {&WorldThen::level2,
         {{true, false, false}, {true, false, false}, {false, true, false, false}, {true, false}}},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 100; ++seed)
        {
            SeededRandomizer randomizer(seed);
            auto pool = c.level(randomizer);
            EXPECT_EQ(randomizer.GenerationCount(), 1);
            ASSERT_EQ(pool->Sequences().size(), c.impossible.size());
            Engine::LogCapture log;
            for (std::size_t entry = 0; entry < c.impossible.size(); ++entry)
            {
                const Rooms rooms = PlayEntry(*pool, entry, seed);
                ASSERT_EQ(rooms.size(), c.impossible[entry].size()) << "entry " << entry;
                ASSERT_EQ(pool->Sequences()[entry]->Length(), static_cast<int>(rooms.size()));
                for (std::size_t room = 0; room < rooms.size(); ++room)
                {
                    EXPECT_EQ(rooms[room]->IsImpossible(), c.impossible[entry][room])
                        << "entry " << entry << " room " << room << " seed " << seed;
                    EXPECT_EQ(rooms[room]->HasTransparentToken(), room > 0)
                        << "entry " << entry << " room " << room;
                    if (room > 0)
                    {
                        EXPECT_EQ(rooms[room]->TokenColors().front(), Token::transparent);
                    }
                }
            }
            EXPECT_TRUE(log.Warnings().empty()) << "seed " << seed;
            EXPECT_TRUE(log.Errors().empty()) << "seed " << seed;
        }
}

TEST(LegacyThenWorld, RewindGoesBackToTheRoomThatShowsTheChainsRule)
{
    for (int seed = 0; seed < 50; ++seed)
    {
        GameRoomGenerator generator(LevelType::story);
        generator.Reset(seed, 8, 0);
        std::shared_ptr<const RoomDescription> shown = generator.NextRoomDescription();
        // A drawn chain: a shown rule later in the level, then a room carrying it on.
        for (int room = 1; room < 29; ++room)
        {
            const auto next = generator.NextRoomDescription();
            ASSERT_NE(next, nullptr);
            if (room > 2 && next->HasTransparentToken() && !shown->HasTransparentToken())
            {
                generator.RewindToTheClosestThenRuleRoom();
                EXPECT_EQ(generator.NextRoomDescription(), shown) << "seed " << seed;
                EXPECT_EQ(generator.CurrentRoom(), room - 1);
                break;
            }
            shown = next;
        }
    }
}
