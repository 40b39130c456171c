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
        PoolBuilder level;
        ImpossibleRooms impossible;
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
            ExpectImpossibleRooms(c.level, c.impossible, seed,
                                  [](const RoomDescription& _room, std::size_t _index)
                                  {
                                      EXPECT_EQ(_room.HasTransparentToken(), _index > 0);
                                      if (_index > 0)
                                      {
                                          EXPECT_EQ(_room.TokenColors().front(), Token::transparent);
                                      }
                                  });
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
