// The colour world's entries: which doors each room shows and which answers they leave.
#include "LegacyFixture.h"

#include "game/legacy/WorldColor.h"
#include "game/levels/TokenExtensions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::RoomSequence;

namespace
{
// Takes the last word, so it also works behind negations: {not_, c} gives c. The rule must have at
// least one word.
Token ColourOf(const RoomDescription& _room)
{
    return _room.Rule().Tokens().back();
}

// Gives 0 to 4. Doors of white, e, e, white give 2 for e and 2 for white.
int ColourCountOf(const DoorColors& _doors, Token _color)
{
    int count = 0;
    for (Token door : {_doors.upColor, _doors.rightColor, _doors.downColor, _doors.leftColor})
        count += door == _color ? 1 : 0;
    return count;
}
} // namespace

TEST(LegacyColorWorld, EntriesShowTheDoorsTheirLevelTeaches)
{
    using W = Token;
    // The check gets all the rooms of one play together, so it can compare a later room with the
    // colour drawn for the first.
    struct Case
    {
        std::string name;
        std::shared_ptr<RoomSequencePool> (*level)(SeededRandomizer&);
        std::size_t entry;
        std::function<void(const Rooms&)> check;
    };
    const std::vector<Case> cases = {
        {"level 0 opening fixes its answers", &WorldColor::level0, 0,
         [](const Rooms& _rooms)
         {
             // The two rooms have their own colours. The first shows c on the up door alone, which
             // makes up the single answer, while the second shows e on two doors.
             const Token c = ColourOf(*_rooms[0]);
             const Token e = ColourOf(*_rooms[1]);
             EXPECT_EQ(_rooms[0]->Doors(), DoorColors(c, W::white, W::white, W::white));
             EXPECT_EQ(_rooms[1]->Doors(), DoorColors(W::white, e, e, W::white));
             EXPECT_EQ(_rooms[0]->GetSolutionDirections(), std::vector<Token>{Token::up});
         }},
        {"level 0 keeps c on the up door", &WorldColor::level0, 2,
         [](const Rooms& _rooms)
         {
             // The third room forbids c. At least one door must show it for the rule to matter,
             // and at most three, so that a door without it is left.
             const Token c = ColourOf(*_rooms[0]);
             EXPECT_EQ(_rooms[0]->Doors().upColor, c);
             EXPECT_EQ(_rooms[1]->Doors().upColor, c);
             EXPECT_EQ(_rooms[2]->Rule().Tokens(), (std::vector<Token>{Token::not_, c}));
             EXPECT_GE(ColourCountOf(_rooms[2]->Doors(), c), 1);
             EXPECT_LE(ColourCountOf(_rooms[2]->Doors(), c), 3);
         }},
        {"level 0 repeats its first room", &WorldColor::level0, 3,
         [](const Rooms& _rooms)
         {
             // Compares the handles and not their contents: the second room must be the very same
             // room, not an equal one.
             EXPECT_EQ(_rooms[0], _rooms[1]);
             EXPECT_EQ(ColourCountOf(_rooms[2]->Doors(), ColourOf(*_rooms[0])), 1);
         }},
        {"level 0 three doors of c", &WorldColor::level0, 4,
         [](const Rooms& _rooms)
         {
             // The colour is taken from the first room for each count, so the rooms must also
             // share it.
             for (const auto& room : _rooms)
                 EXPECT_EQ(ColourCountOf(room->Doors(), ColourOf(*_rooms[0])), 3);
         }},
        {"level 1 opening answers up then left", &WorldColor::level1, 0,
         [](const Rooms& _rooms)
         {
             EXPECT_EQ(_rooms[0]->GetSolutionDirections(), std::vector<Token>{Token::up});
             EXPECT_EQ(_rooms[1]->GetSolutionDirections(), std::vector<Token>{Token::left});
         }},
        {"level 1 one plain door among c", &WorldColor::level1, 2,
         [](const Rooms& _rooms)
         {
             // Three doors of c and one white make four, so no other colour can appear in this
             // room.
             const Token c = ColourOf(*_rooms[0]);
             EXPECT_EQ(ColourCountOf(_rooms[0]->Doors(), c), 3);
             EXPECT_EQ(ColourCountOf(_rooms[0]->Doors(), W::white), 1);
             EXPECT_EQ(_rooms[1]->Rule().Tokens(), (std::vector<Token>{Token::not_, Token::not_, c}));
             EXPECT_EQ(ColourCountOf(_rooms[1]->Doors(), c), 1);
         }},
        {"level 2 opening answers left then up", &WorldColor::level2, 0,
         [](const Rooms& _rooms)
         {
             EXPECT_EQ(_rooms[0]->GetSolutionDirections(), std::vector<Token>{Token::left});
             EXPECT_EQ(_rooms[1]->GetSolutionDirections(), std::vector<Token>{Token::up});
         }},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 100; ++seed)
        {
            // One seed both builds the pool and plays the entry, so a case name and a seed are
            // enough to repeat a failure.
            SeededRandomizer randomizer(seed);
            auto pool = c.level(randomizer);
            const Rooms rooms = PlayEntry(*pool, c.entry, seed);
            // Stops the test before a check reads rooms by index that the entry did not produce.
            ASSERT_EQ(static_cast<int>(rooms.size()), pool->Sequences()[c.entry]->Length()) << c.name;
            // The checks know neither their case nor their seed, so this adds both to each failure
            // inside them. It has to stand before the call.
            SCOPED_TRACE(c.name + " seed " + std::to_string(seed));
            c.check(rooms);
        }
}

// Pins the order of the draws: an extra child taken before the colour would shift it and change
// the rooms a seed gives.
TEST(LegacyColorWorld, EveryEntryDrawsItsColourFromItsFirstChild)
{
    using Brindell::Zintar2::Levels::Generation::TokenExtensions;
    for (auto level : {&WorldColor::level0, &WorldColor::level1, &WorldColor::level2})
    {
        SeededRandomizer randomizer(2);
        auto pool = level(randomizer);
        for (std::size_t entry = 0; entry < pool->Sequences().size(); ++entry)
            for (int seed = 0; seed < 50; ++seed)
            {
                // Repeats the draw by hand on a fresh generator with the play's seed: the first
                // child, then one random colour from it.
                SeededRandomizer expected(seed);
                const Token c = TokenExtensions::GetRandomColor(expected.CreateChild(-1));
                EXPECT_EQ(ColourOf(*PlayEntry(*pool, entry, seed)[0]), c) << "entry " << entry;
            }
    }
}
