// The endless track's pools: its room counts, the direction pools that draw their opening when built,
// and the theme pools that are the story worlds' pools on a child of the given generator.
#include "LegacyFixture.h"

#include "game/legacy/WorldColor.h"
#include "game/legacy/WorldColorToken.h"
#include "game/legacy/WorldEndless.h"
#include "game/legacy/WorldImpossible.h"
#include "game/legacy/WorldLiar.h"
#include "game/legacy/WorldLogic.h"
#include "game/legacy/WorldMissingDoor.h"
#include "game/legacy/WorldNot.h"
#include "game/legacy/WorldNothing.h"
#include "game/legacy/WorldThen.h"
#include "game/levels/TokenExtensions.h"

#include <gtest/gtest.h>
#include <set>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

TEST(LegacyEndlessWorld, RoomCountsOfTheThreeRows)
{
    // One inner list for each row of the endless track, in level order, so that a whole row can be
    // compared at once.
    const std::vector<std::vector<int>> rows = {
        {WorldEndless::level0_roomCount, WorldEndless::level1_roomCount, WorldEndless::level2_roomCount,
         WorldEndless::level3_roomCount, WorldEndless::level4_roomCount, WorldEndless::level5_roomCount,
         WorldEndless::level6_roomCount, WorldEndless::level7_roomCount, WorldEndless::level8_roomCount,
         WorldEndless::level9_roomCount},
        {WorldEndless::level1_0_roomCount, WorldEndless::level1_1_roomCount, WorldEndless::level1_2_roomCount,
         WorldEndless::level1_3_roomCount, WorldEndless::level1_4_roomCount, WorldEndless::level1_5_roomCount,
         WorldEndless::level1_6_roomCount, WorldEndless::level1_7_roomCount, WorldEndless::level1_8_roomCount,
         WorldEndless::level1_9_roomCount},
        {WorldEndless::level2_0_roomCount, WorldEndless::level2_1_roomCount, WorldEndless::level2_2_roomCount,
         WorldEndless::level2_3_roomCount, WorldEndless::level2_4_roomCount, WorldEndless::level2_5_roomCount,
         WorldEndless::level2_6_roomCount, WorldEndless::level2_7_roomCount, WorldEndless::level2_8_roomCount,
         WorldEndless::level2_9_roomCount},
    };
    // The rows differ only in their opening count, 5 against 2. These equal the numbers of
    // sequences that the tests below find in level0 and in level1_0 and level2_0.
    EXPECT_EQ(rows[0], (std::vector<int>{5, 10, 10, 20, 20, 30, 30, 30, 30, 572}));
    EXPECT_EQ(rows[1], (std::vector<int>{2, 10, 10, 20, 20, 30, 30, 30, 30, 572}));
    EXPECT_EQ(rows[2], rows[1]);
}

TEST(LegacyEndlessWorld, TheFirstDirectionPoolOpensOnItsDrawnDirectionThenOffersTheFour)
{
    // Collects the opening of each seed. The final count shows that the draw reaches all four
    // directions and is not stuck on some.
    std::set<Token> openings;
    for (int seed = 0; seed < 100; ++seed)
    {
        SeededRandomizer randomizer(seed);
        auto pool = WorldEndless::level0(randomizer);
        // Building takes two children from the generator. The replay below depends on that number
        // and on their order.
        EXPECT_EQ(randomizer.GenerationCount(), 2);
        ASSERT_EQ(pool->Sequences().size(), 5u);

        // The opening is the direction drawn on the builder's second child, the same at every play.
        SeededRandomizer replay(seed);
        // The first child is taken only to be thrown away, so that the next one is the second,
        // from which the opening is drawn.
        replay.CreateChild(-1);
        const Token d = TokenExtensions::GetRandomDirection(replay.CreateChild(-1));
        openings.insert(d);
        // The plays use seed, seed + 1 and seed + 2. The opening stays the same because it was
        // fixed when the pool was built.
        for (int play = 0; play < 3; ++play)
        {
            const Rooms first = PlayEntry(*pool, 0, seed + play);
            ASSERT_EQ(first.size(), 1u);
            EXPECT_EQ(first[0]->Rule().Tokens(), std::vector<Token>{d});
        }
        // The fixed directions of entries 1 to 4. Entry 0 is the opening, hence the shift by one:
        // entry 1 is later[0], which is up.
        const std::vector<Token> later = {Token::up, Token::down, Token::left, Token::right};
        for (std::size_t entry = 1; entry < 5; ++entry)
            EXPECT_EQ(PlayEntry(*pool, entry, seed)[0]->Rule().Tokens(),
                      std::vector<Token>{later[entry - 1]});
    }
    EXPECT_EQ(openings.size(), 4u);
}

TEST(LegacyEndlessWorld, TheOtherDirectionPoolsDrawANewDirectionAtEveryPlay)
{
    // Both builders are held to the same behaviour, and each is given a new generator with the
    // same seed.
    for (PoolBuilder builder : {&WorldEndless::level1_0, &WorldEndless::level2_0})
    {
        SeededRandomizer randomizer(5);
        auto pool = builder(randomizer);
        EXPECT_EQ(randomizer.GenerationCount(), 2);
        ASSERT_EQ(pool->Sequences().size(), 2u);
        EXPECT_EQ(pool->Sequences()[1]->Length(), 1);
        std::set<Token> drawn;
        // The pool stays the same while the seed of the play changes, so the variety can only come
        // from the play.
        for (int seed = 0; seed < 100; ++seed)
        {
            const Rooms rooms = PlayEntry(*pool, 1, seed);
            ASSERT_EQ(rooms.size(), 1u);
            const Token d = rooms[0]->Rule().Tokens()[0];
            drawn.insert(d);
            // Here the direction comes from the first child of the play's generator, unlike the
            // opening of level0, which is settled at building time.
            EXPECT_EQ(d, TokenExtensions::GetRandomDirection(SeededRandomizer(seed).CreateChild(-1)));
            // The rule names one direction, and that direction must be the room's only answer.
            EXPECT_EQ(rooms[0]->GetSolutionDirections(), std::vector<Token>{d});
        }
        EXPECT_EQ(drawn.size(), 4u);
    }
}

TEST(LegacyEndlessWorld, ThemeLevelsAreTheWorldsPoolsOnAChildOfTheGivenGenerator)
{
    // Both builders have the same signature, so each pair can be run side by side.
    struct Case
    {
        const char* name;
        PoolBuilder endless;
        PoolBuilder world;
    };
    // The last digit picks the world and the row picks its level: 3 is WorldColor throughout, with
    // level0 for level3, level1 for level1_3 and level2 for level2_3. The levels numbered 0 are
    // missing from the table because they are the direction pools tested above.
    const std::vector<Case> cases = {
        {"level1", &WorldEndless::level1, &WorldNot::level0},
        {"level2", &WorldEndless::level2, &WorldNothing::level0},
        {"level3", &WorldEndless::level3, &WorldColor::level0},
        {"level4", &WorldEndless::level4, &WorldLogic::level0},
        {"level5", &WorldEndless::level5, &WorldColorToken::level0},
        {"level6", &WorldEndless::level6, &WorldImpossible::level0},
        {"level7", &WorldEndless::level7, &WorldMissingDoor::level0},
        {"level8", &WorldEndless::level8, &WorldThen::level0},
        {"level9", &WorldEndless::level9, &WorldLiar::level0},
        {"level1_1", &WorldEndless::level1_1, &WorldNot::level1},
        {"level1_2", &WorldEndless::level1_2, &WorldNothing::level1},
        {"level1_3", &WorldEndless::level1_3, &WorldColor::level1},
        {"level1_4", &WorldEndless::level1_4, &WorldLogic::level1},
        {"level1_5", &WorldEndless::level1_5, &WorldColorToken::level1},
        {"level1_6", &WorldEndless::level1_6, &WorldImpossible::level1},
        {"level1_7", &WorldEndless::level1_7, &WorldMissingDoor::level1},
        {"level1_8", &WorldEndless::level1_8, &WorldThen::level1},
        {"level1_9", &WorldEndless::level1_9, &WorldLiar::level1},
        {"level2_1", &WorldEndless::level2_1, &WorldNot::level2},
        {"level2_2", &WorldEndless::level2_2, &WorldNothing::level2},
        {"level2_3", &WorldEndless::level2_3, &WorldColor::level2},
        {"level2_4", &WorldEndless::level2_4, &WorldLogic::level2},
        {"level2_5", &WorldEndless::level2_5, &WorldColorToken::level2},
        {"level2_6", &WorldEndless::level2_6, &WorldImpossible::level2},
        {"level2_7", &WorldEndless::level2_7, &WorldMissingDoor::level2},
        {"level2_8", &WorldEndless::level2_8, &WorldThen::level2},
        {"level2_9", &WorldEndless::level2_9, &WorldLiar::level2},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 10; ++seed)
        {
            SeededRandomizer given(seed);
            auto endless = c.endless(given);
            // Exactly one child may be taken from the given generator, however much the world's
            // pool draws from that child.
            EXPECT_EQ(given.GenerationCount(), 1) << c.name;

            // Rebuilds the same situation by hand: a parent with the same seed, its first child,
            // and the world's own builder run on that child.
            SeededRandomizer parent(seed);
            SeededRandomizer child = parent.CreateChild(-1);
            auto world = c.world(child);
            ASSERT_EQ(endless->Sequences().size(), world->Sequences().size()) << c.name;
            // Drawn in the same order, the two pools hand out the same rooms.
            for (int draw = 0; draw < 6; ++draw)
            {
                // The first of the six draws is the opening, the other five come from
                // DrawSequence. Both pools get the same calls in the same order, so they stay in
                // step.
                const auto a = draw == 0 ? endless->First() : endless->DrawSequence(5);
                const auto b = draw == 0 ? world->First() : world->DrawSequence(5);
                // A draw may give no sequence, but then both pools must give none. Such a draw has
                // no rooms to compare and is passed over.
                ASSERT_EQ(a == nullptr, b == nullptr) << c.name;
                if (a == nullptr)
                    continue;
                // Checked before the rooms are read, because the length of the first sequence is
                // also used to index the second.
                ASSERT_EQ(a->Length(), b->Length()) << c.name;
                for (int room = 0; room < a->Length(); ++room)
                {
                    // Both rooms are made from generators with the same seed, the room's own
                    // index, so a difference can only come from the sequences.
                    const auto roomA = (*a)[room]->GetRoom(SeededRandomizer(room));
                    const auto roomB = (*b)[room]->GetRoom(SeededRandomizer(room));
                    // Words, doors and inks are compared separately, so a failure shows which part
                    // of the room went its own way.
                    EXPECT_EQ(roomA->Rule().Tokens(), roomB->Rule().Tokens()) << c.name << " seed " << seed;
                    EXPECT_EQ(roomA->Doors(), roomB->Doors()) << c.name << " seed " << seed;
                    EXPECT_EQ(roomA->TokenColors(), roomB->TokenColors()) << c.name;
                }
            }
        }
}
