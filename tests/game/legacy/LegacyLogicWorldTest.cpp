// The logic world's entries: rules of two parts and the doors that decide them.
#include "LegacyFixture.h"

#include "game/legacy/WorldLogic.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/TokenType.h"

#include <gtest/gtest.h>
#include <set>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;
using Brindell::Zintar2::Levels::Generation::TokenType;

namespace
{
// Plays chosen entries of the logic world's first and third levels and checks that the doors fit
// the two parts of the rule. The parts may come in either order, so the tests ask IsColour which
// of words 0 and 2 is the colour before they look at a door. Rooms are drawn, so some tests also
// record what they met over 300 seeds and fail if a kind of rule did not turn up.
bool IsColour(Token _token)
{
    return TokenExtensions::ExGetTokenType(_token) == TokenType::color;
}
} // namespace

TEST(LegacyLogicWorld, TheOpeningsSecondRoomNamesUpAndOnlyUpShowsItsColour)
{
    for (int seed = 0; seed < 100; ++seed)
    {
        SeededRandomizer randomizer(seed);
        auto pool = WorldLogic::level0(randomizer);
        const Rooms rooms = PlayEntry(*pool, 0, seed);
        const auto& words = rooms[1]->Rule().Tokens();
        // The size check is fatal, so a shorter rule stops the test before the words are read by
        // index.
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[1], Token::and_);
        EXPECT_EQ(words[2], Token::up);
        EXPECT_EQ(rooms[1]->GetSolutionDirections(), std::vector<Token>{Token::up}) << "seed " << seed;
    }
}

TEST(LegacyLogicWorld, EitherTokenRoomsColourADoorAfterTheirColourPart)
{
    // Remembers that the branch for rules without a colour ran at least once; without it that
    // branch could go untested unnoticed.
    bool sawNoColour = false;
    for (int seed = 0; seed < 300; ++seed)
    {
        SeededRandomizer randomizer(seed);
        auto pool = WorldLogic::level0(randomizer);
        const Rooms rooms = PlayEntry(*pool, 1, seed);
        const auto& words = rooms[0]->Rule().Tokens();
        ASSERT_EQ(words.size(), 3u);
        EXPECT_NE(words[0], words[2]);
        const auto& doors = rooms[0]->Doors();
        const std::vector<Token> shown = {doors.upColor, doors.rightColor, doors.downColor, doors.leftColor};
        // When neither part is a colour this falls through to word 2, which the next condition
        // then turns away.
        const Token colourPart = IsColour(words[0]) ? words[0] : words[2];
        if (IsColour(colourPart))
            EXPECT_NE(std::find(shown.begin(), shown.end(), colourPart), shown.end()) << "seed " << seed;
        else
        {
            sawNoColour = true;
            // With no colour to look for, the check is that no door was left plain.
            EXPECT_EQ(std::find(shown.begin(), shown.end(), Token::white), shown.end()) << "seed " << seed;
        }
    }
    EXPECT_TRUE(sawNoColour);
}

TEST(LegacyLogicWorld, TheDirectionWordsDoorShowsTheColourWord)
{
    std::set<Token> firstWords;
    for (int seed = 0; seed < 300; ++seed)
    {
        SeededRandomizer randomizer(seed);
        auto pool = WorldLogic::level0(randomizer);
        const Rooms rooms = PlayEntry(*pool, 2, seed);
        const auto& room = *rooms[0];
        const auto& words = room.Rule().Tokens();
        ASSERT_EQ(words.size(), 3u);
        firstWords.insert(words[0]);
        // The part that is not the colour is taken as the direction, which lets it index the doors
        // below.
        const Token direction = IsColour(words[0]) ? words[2] : words[0];
        const Token colour = IsColour(words[0]) ? words[0] : words[2];
        EXPECT_EQ(room.Doors()[direction], colour) << "seed " << seed;
        EXPECT_TRUE(room.IsValid(direction)) << "seed " << seed;
    }
    EXPECT_EQ(firstWords.count(Token::nothing), 0u);
    // There are four directions, so eight different first words can't be reached unless rules that
    // open with another word, such as a colour, are drawn too.
    EXPECT_EQ(firstWords.size(), 8u);
}

TEST(LegacyLogicWorld, TheOneDoorRoomHasExactlyOneAnswer)
{
    for (int seed = 0; seed < 100; ++seed)
    {
        SeededRandomizer randomizer(seed);
        auto pool = WorldLogic::level2(randomizer);
        EXPECT_EQ(PlayEntry(*pool, 2, seed)[0]->GetSolutionDirections().size(), 1u) << "seed " << seed;
    }
    SeededRandomizer randomizer(0);
    auto pool = WorldLogic::level2(randomizer);
    // One pool is drawn from repeatedly, so the limit of 2 has to hold for later draws as well as
    // for the first.
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_LE(pool->DrawSequence(2)->Length(), 2);
}
