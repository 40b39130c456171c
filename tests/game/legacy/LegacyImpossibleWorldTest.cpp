// The impossible world: waiting is right in every room but the one that only looks impossible.
#include "LegacyFixture.h"

#include "game/legacy/WorldImpossible.h"
#include "game/levels/TokenExtensions.h"

#include <gtest/gtest.h>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

// Plays the pools of the impossible world over 100 seeds and checks what comes out, first whether
// the rooms have an answer and then how their doors are coloured. One seed builds the pool and is
// passed again to PlayEntry, so the seed printed with a failure is enough to repeat that case.
// Pool and randomizer are made anew inside the loops, so no draw carries over from one seed to the
// next.
TEST(LegacyImpossibleWorld, NoDoorObeysButInTheRoomThatOnlyLooksImpossible)
{
    for (auto level : {&WorldImpossible::level0, &WorldImpossible::level1, &WorldImpossible::level2})
        for (int seed = 0; seed < 100; ++seed)
        {
            SeededRandomizer randomizer(seed);
            auto pool = level(randomizer);
            for (std::size_t entry = 0; entry < pool->Sequences().size(); ++entry)
            {
                const Rooms rooms = PlayEntry(*pool, entry, seed);
                ASSERT_EQ(static_cast<int>(rooms.size()), pool->Sequences()[entry]->Length());
                for (const auto& room : rooms)
                {
                    // The builder is recognised by its address, so the exception covers the third
                    // entry of level0 alone; the same index in the other two levels must still be
                    // impossible.
                    if (level == &WorldImpossible::level0 && entry == 2)
                    {
                        // Comparing the whole list demands one answer and no second: the direction
                        // that is the rule's first word.
                        EXPECT_EQ(room->GetSolutionDirections(),
                                  std::vector<Token>{room->Rule().Tokens()[0]});
                        continue;
                    }
                    EXPECT_TRUE(room->IsImpossible()) << "entry " << entry << " seed " << seed;
                    EXPECT_TRUE(room->IsValid(Token::nothing)) << "entry " << entry << " seed " << seed;
                }
            }
        }
}

TEST(LegacyImpossibleWorld, DoorsHideTheColourTheRuleAsksFor)
{
    for (int seed = 0; seed < 100; ++seed)
    {
        SeededRandomizer first(seed);
        auto level0 = WorldImpossible::level0(first);
        const Rooms opening = PlayEntry(*level0, 0, seed);
        // This room is the same for all seeds, so it can be compared with literals; the two rooms
        // below are drawn and must be checked against their own words.
        EXPECT_EQ(opening[0]->Rule().Tokens(), std::vector<Token>{Token::blue});
        EXPECT_EQ(opening[0]->Doors(), DoorColors(Token::red));

        SeededRandomizer second(seed);
        auto level1 = WorldImpossible::level1(second);
        const Rooms absent = PlayEntry(*level1, 1, seed);
        const Token asked = absent[0]->Rule().Tokens().back();
        for (Token door : TokenExtensions::cardinalDirections)
            EXPECT_NE(absent[0]->Doors()[door], asked) << "seed " << seed;

        SeededRandomizer third(seed);
        auto level2 = WorldImpossible::level2(third);
        const Rooms oneOther = PlayEntry(*level2, 2, seed);
        const auto& words = oneOther[0]->Rule().Tokens();
        const Token c = words[3];
        const Token d = words[6];
        // Comparing two truths checks both sides at once: with d = left, up, right and down must
        // show c and left must not.
        for (Token door : TokenExtensions::cardinalDirections)
            EXPECT_EQ(oneOther[0]->Doors()[door] == c, door != d) << "seed " << seed;
    }
}
