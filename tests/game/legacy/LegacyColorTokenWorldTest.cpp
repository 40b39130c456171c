// The colour-token world: inks that differ from the words, and doors fixed around a drawn direction.
#include "LegacyFixture.h"

#include "game/legacy/WorldColorToken.h"
#include "game/levels/TokenExtensions.h"

#include <gtest/gtest.h>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
// The two doors neither d nor its opposite, in door order.
std::pair<Token, Token> OtherDoors(Token _direction)
{
    // Leaving out a cardinal direction and its opposite leaves exactly two of the four, so both
    // reads below are in range. For up, these are left and right, in the order of
    // cardinalDirections.
    std::vector<Token> others;
    for (Token door : TokenExtensions::cardinalDirections)
        if (door != _direction && door != TokenExtensions::ExGetOppositeDirection(_direction))
            others.push_back(door);
    return {others[0], others[1]};
}
} // namespace

TEST(LegacyColorTokenWorld, TwoPartRoomsFixTheirDoorsAroundTheDrawnDirection)
{
    // The drawn colour and direction are read back from the rule, so each row says at which word
    // they stand.
    struct Case
    {
        const char* name;
        std::shared_ptr<RoomSequencePool> (*level)(SeededRandomizer&);
        std::size_t entry;
        std::size_t colourWord;
        std::size_t directionWord;
        bool colourOnDirection; // c on door d and c2 on its opposite, or the other way round
    };
    // Take direction up, colour red and second colour blue. Level 1 then wants red up and blue
    // down, level 2 blue up and red down. The two side doors are the same in both: red on the
    // first, blue on the last.
    const std::vector<Case> cases = {
        {"level 1", &WorldColorToken::level1, 4, 5, 1, true},
        {"level 2", &WorldColorToken::level2, 3, 3, 6, false},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 100; ++seed)
        {
            SeededRandomizer randomizer(seed);
            auto pool = c.level(randomizer);
            const Rooms rooms = PlayEntry(*pool, c.entry, seed);
            const auto& words = rooms[0]->Rule().Tokens();
            const Token colour = words[c.colourWord];
            const Token d = words[c.directionWord];
            const DoorColors& doors = rooms[0]->Doors();
            ASSERT_EQ(rooms[0]->TokenColors().size(), words.size()) << c.name;
            // The second colour is not in the rule's colour word. It shows as the ink of the first
            // word, and the size check above ties the inks to the words.
            const Token second = rooms[0]->TokenColors()[0];
            EXPECT_NE(second, colour) << c.name;
            EXPECT_EQ(doors[d], c.colourOnDirection ? colour : second) << c.name << " seed " << seed;
            EXPECT_EQ(doors[TokenExtensions::ExGetOppositeDirection(d)],
                      c.colourOnDirection ? second : colour)
                << c.name << " seed " << seed;
            const auto [first, last] = OtherDoors(d);
            EXPECT_EQ(doors[first], colour) << c.name << " seed " << seed;
            EXPECT_EQ(doors[last], second) << c.name << " seed " << seed;
            // Two doors carry each colour, yet the rule as a whole must leave a single answer.
            EXPECT_EQ(rooms[0]->GetSolutionDirections().size(), 1u) << c.name << " seed " << seed;
        }
}

TEST(LegacyColorTokenWorld, TheOpeningNeverInksAWordInWhatItSays)
{
    for (int seed = 0; seed < 100; ++seed)
    {
        SeededRandomizer randomizer(seed);
        auto pool = WorldColorToken::level0(randomizer);
        const Rooms rooms = PlayEntry(*pool, 0, seed);
        // The first room's word must not be written in the colour it names.
        EXPECT_NE(rooms[0]->TokenColors()[0], rooms[0]->Rule().Tokens()[0]) << "seed " << seed;
        // In the second room the ink is on none of the four doors, so answering by ink instead of
        // by word finds no door.
        const Token ink = rooms[1]->TokenColors()[0];
        const DoorColors& doors = rooms[1]->Doors();
        for (Token door : TokenExtensions::cardinalDirections)
            EXPECT_NE(doors[door], ink) << "seed " << seed;
    }
}

TEST(LegacyColorTokenWorld, EveryEntryInksEveryWord)
{
    for (auto level : {&WorldColorToken::level0, &WorldColorToken::level1, &WorldColorToken::level2})
    {
        // The pool is built once per level from a fixed seed. The inner seeds vary only how its
        // entries are played.
        SeededRandomizer randomizer(4);
        auto pool = level(randomizer);
        for (std::size_t entry = 0; entry < pool->Sequences().size(); ++entry)
            for (int seed = 0; seed < 50; ++seed)
                for (const auto& room : PlayEntry(*pool, entry, seed))
                {
                    // Rooms pair inks with words by position, so a shorter list would leave a word
                    // without one.
                    EXPECT_EQ(room->TokenColors().size(), room->Rule().Tokens().size()) << "entry " << entry;
                    // The size alone would also accept a list filled with white, so each ink is
                    // looked at too.
                    for (Token ink : room->TokenColors())
                        EXPECT_NE(ink, Token::white) << "entry " << entry;
                }
    }
}
