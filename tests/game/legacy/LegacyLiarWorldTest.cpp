// The liar world: every entry opens with a lie, inks skip the marker, and the doors the rooms name.
#include "LegacyFixture.h"

#include "game/legacy/WorldLiar.h"
#include "game/levels/TokenExtensions.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
Rooms Played(PoolBuilder _level, std::size_t _entry, int _seed)
{
    SeededRandomizer randomizer(_seed);
    auto pool = _level(randomizer);
    return PlayEntry(*pool, _entry, _seed);
}

std::multiset<Token> DoorSet(const DoorColors& _doors)
{
    std::multiset<Token> colours;
    for (Token door : TokenExtensions::cardinalDirections)
        colours.insert(_doors[door]);
    return colours;
}
} // namespace

TEST(LegacyLiarWorld, EveryEntryOpensWithALieAndOnlyTheChainsCarryOnWithHiddenWords)
{
    struct Case
    {
        PoolBuilder level;
        std::size_t entries;
        // The (entry, room) pairs that carry a chain on: not lies, their words hidden.
        std::set<std::pair<std::size_t, std::size_t>> carriedOn;
    };
    const std::vector<Case> cases = {
        {&WorldLiar::level0, 10, {{2, 1}}},
        {&WorldLiar::level1, 7, {}},
        {&WorldLiar::level2, 6, {{5, 1}}},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 100; ++seed)
        {
            SeededRandomizer randomizer(seed);
            auto pool = c.level(randomizer);
            EXPECT_EQ(randomizer.GenerationCount(), 1);
            ASSERT_EQ(pool->Sequences().size(), c.entries);
            Engine::LogCapture log;
            for (std::size_t entry = 0; entry < c.entries; ++entry)
            {
                const Rooms rooms = PlayEntry(*pool, entry, seed);
                ASSERT_EQ(static_cast<int>(rooms.size()), pool->Sequences()[entry]->Length());
                for (std::size_t room = 0; room < rooms.size(); ++room)
                {
                    const bool carriesOn = c.carriedOn.contains({entry, room});
                    EXPECT_EQ(rooms[room]->IsALie(), !carriesOn) << "entry " << entry << " seed " << seed;
                    EXPECT_EQ(rooms[room]->HasTransparentToken(), carriesOn) << "entry " << entry;
                    EXPECT_EQ(rooms[room]->TokenColors().size(), rooms[room]->Rule().Tokens().size());
                    EXPECT_FALSE(rooms[room]->GetSolutionDirections().empty());
                }
            }
            EXPECT_TRUE(log.Errors().empty()) << "seed " << seed;
            EXPECT_TRUE(log.Warnings().empty()) << "seed " << seed;
        }
}

TEST(LegacyLiarWorld, InksColourTheWordsAfterTheMarker)
{
    for (int seed = 0; seed < 100; ++seed)
    {
        // lie c or nothing: c2 on c, c on or, c2 on nothing, on doors of two c and two c2.
        const Rooms opening = Played(&WorldLiar::level0, 0, seed);
        const auto& words = opening[0]->Rule().Tokens();
        ASSERT_EQ(words.size(), 3u);
        const Token c = words[0];
        EXPECT_EQ(words[1], Token::or_);
        EXPECT_EQ(words[2], Token::nothing);
        const Token c2 = opening[0]->TokenColors()[0];
        EXPECT_NE(c, c2);
        EXPECT_EQ(opening[0]->TokenColors(), (std::vector<Token>{c2, c, c2}));
        EXPECT_EQ(DoorSet(opening[0]->Doors()), (std::multiset<Token>{c, c, c2, c2}));

        // lie nothing: the one colour c on the word nothing.
        const Rooms waiting = Played(&WorldLiar::level0, 8, seed);
        EXPECT_EQ(waiting[0]->Rule().Tokens(), std::vector<Token>{Token::nothing});
        ASSERT_EQ(waiting[0]->TokenColors().size(), 1u);
        EXPECT_TRUE(TokenExtensions::ExGetTokenType(waiting[0]->TokenColors()[0]) ==
                    Brindell::Zintar2::Levels::Generation::TokenType::color);
    }
}

TEST(LegacyLiarWorld, DoorsFollowTheDrawnDirectionAndColours)
{
    std::set<Token> missingDoors;
    for (int seed = 0; seed < 100; ++seed)
    {
        // Under the lie "c or c2" means neither: only the plain left door of c, c, c2, plain obeys.
        const Rooms pair = Played(&WorldLiar::level0, 1, seed);
        EXPECT_EQ(pair[1]->Doors()[Token::left], Token::white);
        EXPECT_EQ(pair[1]->GetSolutionDirections(), std::vector<Token>{Token::left}) << "seed " << seed;

        // lie not d: the door of d is missing and the other three show c.
        const Rooms missing = Played(&WorldLiar::level1, 4, seed);
        const Token d = missing[0]->Rule().Tokens()[1];
        missingDoors.insert(d);
        const Token shown = missing[0]->Doors()[TokenExtensions::ExGetOppositeDirection(d)];
        for (Token door : TokenExtensions::cardinalDirections)
            EXPECT_EQ(missing[0]->Doors()[door], door == d ? Token::transparent : shown) << "seed " << seed;

        // lie not d then not o: c, c2, c, c2 with door d set to c2; the second room's word is o, hidden.
        const Rooms chain = Played(&WorldLiar::level2, 5, seed);
        const auto& words = chain[0]->Rule().Tokens();
        const Token chained = words[1];
        const Token opposite = TokenExtensions::ExGetOppositeDirection(chained);
        EXPECT_EQ(words[4], opposite);
        const Token c2 = chain[0]->Doors()[Token::right];
        const Token c = chain[0]->Doors()[chained == Token::up ? Token::down : Token::up];
        EXPECT_NE(c, c2);
        DoorColors expected(c, c2, c, c2);
        expected.Set(chained, c2);
        EXPECT_EQ(chain[0]->Doors(), expected) << "seed " << seed;
        EXPECT_EQ(chain[1]->Doors(), chain[0]->Doors());
        EXPECT_EQ(chain[1]->Rule().Tokens(), std::vector<Token>{opposite});
        EXPECT_EQ(chain[1]->TokenColors(), std::vector<Token>{Token::transparent});
    }
    EXPECT_EQ(missingDoors.size(), 4u);
}

TEST(LegacyLiarWorld, TheChainOnTheLeftShowsItsFixedDoorsUnchanged)
{
    // With d = left the doors stay c, c2, c, c2 and the hidden word is right.
    int found = 0;
    for (int seed = 0; seed < 200 && found == 0; ++seed)
    {
        const Rooms chain = Played(&WorldLiar::level2, 5, seed);
        if (chain[0]->Rule().Tokens()[1] != Token::left)
            continue;
        ++found;
        const DoorColors& doors = chain[0]->Doors();
        EXPECT_EQ(doors[Token::up], doors[Token::down]);
        EXPECT_EQ(doors[Token::right], doors[Token::left]);
        EXPECT_NE(doors[Token::up], doors[Token::right]);
        EXPECT_EQ(chain[1]->Rule().Tokens(), std::vector<Token>{Token::right});
    }
    EXPECT_EQ(found, 1);
}

TEST(LegacyLiarWorld, RepeatedEntriesBuildTheSameRooms)
{
    struct Case
    {
        PoolBuilder level;
        std::vector<std::size_t> sameEntries;
    };
    const std::vector<Case> cases = {
        {&WorldLiar::level0, {0, 6}},
        {&WorldLiar::level1, {0, 1}},
        {&WorldLiar::level2, {0, 1, 2}},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 50; ++seed)
        {
            const Rooms first = Played(c.level, c.sameEntries[0], seed);
            for (std::size_t entry : c.sameEntries)
            {
                const Rooms again = Played(c.level, entry, seed);
                EXPECT_EQ(again[0]->Rule().Tokens(), first[0]->Rule().Tokens());
                EXPECT_EQ(again[0]->Doors(), first[0]->Doors());
                EXPECT_EQ(again[0]->TokenColors(), first[0]->TokenColors());
            }
        }

    // Level 1's entry 2 has no unused draw first: its colour comes from child 0, entry 0's from child 1.
    for (int seed = 0; seed < 50; ++seed)
    {
        SeededRandomizer sequenceRandomizer(seed);
        const Token childZero = TokenExtensions::GetRandomColor(sequenceRandomizer.CreateChild(0));
        const Token childOne = TokenExtensions::GetRandomColor(sequenceRandomizer.CreateChild(1));
        EXPECT_EQ(Played(&WorldLiar::level1, 2, seed)[0]->Rule().Tokens().back(), childZero);
        EXPECT_EQ(Played(&WorldLiar::level1, 0, seed)[0]->Rule().Tokens().back(), childOne);
    }
}
