/*
 * Exercises the functions that turn a randomizer into four door colours. Each factory returns a
 * callable, which the tests then call with many seeds. Some tests judge the results by counts and
 * sets of colours, others rebuild the expected doors from the same numbered child randomizers and
 * compare them exactly. Those exact comparisons fix the order of the draws, so moving a door to
 * another child fails them even when the colours still look plausible.
 */
#include "game/levels/TokenExtensions.h"
#include "game/sequences/rules/Colors.h"
#include "game/sequences/rules/Helpers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using namespace Brindell::Zintar2::Levels::Generation;
using namespace Brindell::Zintar2::Levels::Generation::Sequences;
using Brindell::Maths::Randomization::SeededRandomizer;

namespace
{
constexpr int SEEDS = 2000;
const std::set<Token> FOUR_COLORS = {Token::red, Token::blue, Token::yellow, Token::green};

// Index 0 is up, 1 right, 2 down and 3 left, the same order as the four-colour constructor.
std::vector<Token> Doors(const DoorColors& _doors)
{
    return {_doors.upColor, _doors.rightColor, _doors.downColor, _doors.leftColor};
}

int CountOf(const DoorColors& _doors, Token _color)
{
    const auto doors = Doors(_doors);
    return static_cast<int>(std::count(doors.begin(), doors.end(), _color));
}
} // namespace

TEST(DoorFunctions, ShuffleKeepsTheColoursAndMovesThemEvenly)
{
    // Four equal doors look the same in every order, so the shuffle must give back its input.
    const auto sameFour = Helpers::ShuffleDoors(DoorColors(Token::yellow));
    EXPECT_EQ(sameFour(SeededRandomizer(4)), DoorColors(Token::yellow));
    const auto single =
        Helpers::ShuffleDoors(DoorColors(Token::red, Token::white, Token::white, Token::white));
    // Keyed by the index of the red door. A door that never gets red has no entry, but then the
    // other three share 2000 hits and one of them has at least 667, which the range below rejects.
    std::map<int, int> redDoor;
    for (int seed = 0; seed < SEEDS; ++seed)
    {
        const auto doors = Doors(single(SeededRandomizer(seed)));
        ASSERT_EQ(std::count(doors.begin(), doors.end(), Token::red), 1);
        ++redDoor[static_cast<int>(std::find(doors.begin(), doors.end(), Token::red) - doors.begin())];
    }
    // An even spread gives 2000 / 4 = 500 hits per door, and 2000 / 20 = 100 either way is
    // allowed, so 400 to 600 passes.
    for (const auto& [door, count] : redDoor)
        EXPECT_NEAR(count, SEEDS / 4, SEEDS / 20) << door;
    // The shuffle draws from child 0 of the randomizer the room hands in.
    const DoorColors layout(Token::red, Token::blue, Token::white, Token::transparent);
    // The layout's four colours all differ, so equal doors mean the very same permutation.
    EXPECT_EQ(Helpers::ShuffleDoors(layout)(SeededRandomizer(8)),
              layout.ShuffledCopy(SeededRandomizer(8).CreateChild(0)));
}

TEST(DoorFunctions, RandomDoorColorsDrawEachDoorOnItsOwn)
{
    struct Case
    {
        std::optional<Token> excluded;
        bool rainbow;
        // Compared for equality with the colours seen, so a colour that never turns up fails just
        // as an excluded one that does.
        std::set<Token> possible;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false, FOUR_COLORS},
        {Token::red, false, {Token::blue, Token::yellow, Token::green}},
        {std::nullopt, true, {Token::red, Token::blue, Token::yellow, Token::green, Token::rainbow}},
    };
    for (const Case& c : cases)
    {
        const auto doors = Colors::RandomDoorColors(c.excluded, c.rainbow);
        std::set<Token> seen;
        bool allOneColour = false;
        for (int seed = 0; seed < SEEDS; ++seed)
        {
            const DoorColors built = doors(SeededRandomizer(seed));
            for (Token color : Doors(built))
                seen.insert(color);
            // Counting the up door's colour gives 4 only when all doors match, which shows that a
            // drawn colour stays available to the later doors. With four equally likely colours
            // that happens in 1 of 64 layouts, about 31 times in 2000 seeds.
            allOneColour = allOneColour || CountOf(built, built.upColor) == 4;
        }
        EXPECT_EQ(seen, c.possible);
        EXPECT_TRUE(allOneColour);
    }
}

TEST(DoorFunctions, SolutionCountsAreWhatTheFactoriesPromise)
{
    for (Token color : FOUR_COLORS)
    {
        const auto onlyOne = Colors::DoorsWithOnlyOneColorSolution(color);
        const auto onlyOneOrRainbow = Colors::DoorsWithOnlyOneColorSolution(color, true);
        const auto atLeastOne = Colors::DoorsWithAtLeastOneColorSolution(color);
        const auto three = Colors::DoorsWithOnlyThreeColorSolutions(color);
        bool sawRainbow = false;
        bool sawRepeat = false;
        for (int seed = 0; seed < 300; ++seed)
        {
            // The same randomizer goes to all four functions, so each is judged from the same
            // starting point.
            const SeededRandomizer randomizer(seed);
            const DoorColors one = onlyOne(randomizer);
            ASSERT_EQ(CountOf(one, color), 1);
            ASSERT_EQ(CountOf(one, Token::rainbow), 0);
            const DoorColors withRainbow = onlyOneOrRainbow(randomizer);
            ASSERT_EQ(CountOf(withRainbow, color), 1);
            // A rainbow door is allowed here but not owed by each seed, so it is collected over
            // the 300 seeds and checked once afterwards. The repeated colour below is handled the
            // same way.
            sawRainbow = sawRainbow || CountOf(withRainbow, Token::rainbow) > 0;
            const DoorColors least = atLeastOne(randomizer);
            ASSERT_GE(CountOf(least, color), 1);
            sawRepeat = sawRepeat || CountOf(least, color) > 1;
            const DoorColors threeDoors = three(randomizer);
            // Three doors of the colour leave one of another colour, and the loop below holds that
            // one to the four plain colours, so it is neither white nor rainbow.
            ASSERT_EQ(CountOf(threeDoors, color), 3);
            for (Token door : Doors(threeDoors))
                ASSERT_TRUE(FOUR_COLORS.count(door)) << static_cast<int>(door);
        }
        EXPECT_TRUE(sawRainbow);
        EXPECT_TRUE(sawRepeat);
    }
}

TEST(DoorFunctions, PicksAreNumberedFromChildZeroInDoorOrder)
{
    // The drawn door is pick 0; the three others take children 1, 2 and 3, up to left.
    for (int seed = 0; seed < 50; ++seed)
    {
        SeededRandomizer parent(seed);
        const Token drawn = TokenExtensions::GetRandomDirection(parent.CreateChild(0));
        DoorColors expected(Token::white);
        expected.Set(drawn, Token::green);
        // Only doors that draw a colour use up a number: with right drawn, up takes child 1, down
        // child 2 and left child 3.
        int child = 1;
        for (Token door : TokenExtensions::cardinalDirections)
            if (door != drawn)
                expected.Set(door,
                             TokenExtensions::GetRandomColor(parent.CreateChild(child++), {Token::green}));
        // The function gets a new randomizer of the same seed, so nothing done to parent while
        // building the expectation can reach it.
        EXPECT_EQ(Colors::DoorsWithOnlyOneColorSolution(Token::green)(SeededRandomizer(seed)), expected);
    }
    // A door set by direction leaves children 0, 1, 2 to the doors up, right, down.
    SeededRandomizer parent(21);
    // Numbering starts at 0 here because the direction is given and needs no draw of its own.
    const DoorColors expected(TokenExtensions::GetRandomColor(parent.CreateChild(0), {Token::blue}),
                              TokenExtensions::GetRandomColor(parent.CreateChild(1), {Token::blue}),
                              TokenExtensions::GetRandomColor(parent.CreateChild(2), {Token::blue}),
                              Token::blue);
    EXPECT_EQ(Colors::DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(Token::left, Token::blue)(
                  SeededRandomizer(21)),
              expected);
}

TEST(DoorFunctions, DirectionSetDoorsKeepTheirColourAndExcludeItElsewhere)
{
    const auto one = Colors::DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(Token::up, Token::red);
    const auto two = Colors::DoorsWithTwoColoredDirectionsAndOtherRandomColorsElsewhere(
        {Token::up, Token::red}, {Token::left, Token::blue});
    // Both pairs name the down door. The later pair decides its colour, yet both colours stay
    // barred from the other doors, so red appears nowhere.
    const auto sameDoor = Colors::DoorsWithTwoColoredDirectionsAndOtherRandomColorsElsewhere(
        {Token::down, Token::red}, {Token::down, Token::yellow});
    // Token::nothing matches none of the doors, so all four are drawn from the colours other than
    // green and none is left white.
    const auto noDoor =
        Colors::DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(Token::nothing, Token::green);
    for (int seed = 0; seed < 300; ++seed)
    {
        const SeededRandomizer randomizer(seed);
        const DoorColors first = one(randomizer);
        ASSERT_EQ(first.upColor, Token::red);
        ASSERT_EQ(CountOf(first, Token::red), 1);
        const DoorColors second = two(randomizer);
        ASSERT_EQ(second.upColor, Token::red);
        ASSERT_EQ(second.leftColor, Token::blue);
        // Up and left already account for one red and one blue, so a sum of 2 means that neither
        // colour is repeated on right or down.
        ASSERT_EQ(CountOf(second, Token::red) + CountOf(second, Token::blue), 2);
        const DoorColors same = sameDoor(randomizer);
        ASSERT_EQ(same.downColor, Token::yellow);
        ASSERT_EQ(CountOf(same, Token::red) + CountOf(same, Token::yellow), 1);
        const DoorColors none = noDoor(randomizer);
        ASSERT_EQ(CountOf(none, Token::green), 0);
        ASSERT_EQ(CountOf(none, Token::white), 0);
        // Equal randomizers give equal doors.
        ASSERT_EQ(two(randomizer), second);
    }
}
