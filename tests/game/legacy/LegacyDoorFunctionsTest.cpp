// The door functions of the coloured legacy worlds: which colours each may put on which doors.
#include "LegacyFixture.h"

#include "game/legacy/WorldColor.h"
#include "game/levels/DoorColors.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::DoorColors;

namespace
{
// Reads the four doors by name, so the results for all colours on one set of doors add up to 4.
int CountOf(const DoorColors& _doors, Token _color)
{
    const Token doors[] = {_doors.upColor, _doors.rightColor, _doors.downColor, _doors.leftColor};
    return static_cast<int>(std::count(std::begin(doors), std::end(doors), _color));
}
// True when none of the listed doors has one of the listed colours. An empty list of either kind
// gives true.
bool NoneOf(const DoorColors& _doors, std::initializer_list<Token> _doorsToCheck,
            std::initializer_list<Token> _colors)
{
    for (Token door : _doorsToCheck)
        for (Token color : _colors)
            if (_doors[door] == color)
                return false;
    return true;
}
} // namespace

TEST(LegacyDoorFunctions, EachPutsItsColoursOnTheRightDoorsForEverySeed)
{
    // The door function is made once per row and then called for each seed, so it must not carry
    // anything over from one call to the next.
    struct Case
    {
        std::string name;
        WorldColor::RoomDoorFunc doors;
        std::function<bool(const DoorColors&)> holds;
    };
    // The bounds differ on purpose between rows: white must be on exactly one door, where blue may
    // be on several. With three red doors, the fourth must be neither red nor white.
    const std::vector<Case> cases = {
        {"onlyOne red", WorldColor::doors_onlyOneColorSol(Token::red),
         [](const DoorColors& _d) { return CountOf(_d, Token::red) == 1; }},
        {"onlyThree red", WorldColor::doors_onlyThreeColorSol(Token::red),
         [](const DoorColors& _d) { return CountOf(_d, Token::red) == 3 && CountOf(_d, Token::white) == 0; }},
        {"atLeastOne white", WorldColor::doors_atLeastOneColorSol(Token::white),
         [](const DoorColors& _d) { return CountOf(_d, Token::white) == 1; }},
        {"atLeastOne blue", WorldColor::doors_atLeastOneColorSol(Token::blue),
         [](const DoorColors& _d) { return CountOf(_d, Token::blue) >= 1; }},
        {"random but green", WorldColor::doors_randomColors(Token::green),
         [](const DoorColors& _d)
         { return CountOf(_d, Token::green) == 0 && CountOf(_d, Token::white) == 0; }},
        {"only yellow", WorldColor::doors_onlyColorDoors(Token::yellow),
         [](const DoorColors& _d) { return _d == DoorColors(Token::yellow); }},
        {"shuffled equal colours", WorldColor::doors_shuffleDoors(DoorColors(Token::red)),
         [](const DoorColors& _d) { return _d == DoorColors(Token::red); }},
        {"shuffled pattern",
         WorldColor::doors_shuffleDoors(DoorColors(Token::red, Token::blue, Token::red, Token::green)),
         [](const DoorColors& _d) {
             // 2 + 1 + 1 covers all four doors, so the shuffle may move colours but neither lose
             // nor add one. Where they land is not checked.
             return CountOf(_d, Token::red) == 2 && CountOf(_d, Token::blue) == 1 &&
                    CountOf(_d, Token::green) == 1;
         }},
        {"left red", WorldColor::doors_randomColorsButDirectionButColor(Token::left, Token::red),
         [](const DoorColors& _d)
         {
             // The named door has its colour for certain. The other three may not repeat it, which
             // keeps left the only red door, and may not be white.
             return _d.leftColor == Token::red &&
                    NoneOf(_d, {Token::up, Token::right, Token::down}, {Token::red, Token::white});
         }},
        {"up red, down blue",
         WorldColor::doors_randomColorsBut2DirectionBut2Color({Token::up, Token::red},
                                                              {Token::down, Token::blue}),
         [](const DoorColors& _d)
         {
             // Both colours are kept off the two free doors, so red is found only up and blue only
             // down.
             return _d.upColor == Token::red && _d.downColor == Token::blue &&
                    NoneOf(_d, {Token::right, Token::left}, {Token::red, Token::blue, Token::white});
         }},
        // Both on one door: the second wins, and neither colour shows elsewhere.
        {"up red then up blue",
         WorldColor::doors_randomColorsBut2DirectionBut2Color({Token::up, Token::red},
                                                              {Token::up, Token::blue}),
         [](const DoorColors& _d)
         {
             // The first pair is overwritten, yet its colour stays excluded: with up blue and red
             // barred from the other three, red shows nowhere.
             return _d.upColor == Token::blue && NoneOf(_d, {Token::right, Token::down, Token::left},
                                                        {Token::red, Token::blue, Token::white});
         }},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 200; ++seed)
        {
            // Each call gets its own generator, so a result depends on the seed alone and a
            // failure can be repeated from the message.
            const DoorColors doors = c.doors(SeededRandomizer(seed));
            EXPECT_TRUE(c.holds(doors)) << c.name << " seed " << seed;
            // The same seed must give the same doors again. This would fail if the function kept
            // state or drew from anywhere but its argument.
            EXPECT_EQ(c.doors(SeededRandomizer(seed)), doors) << c.name << " seed " << seed;
        }
}
