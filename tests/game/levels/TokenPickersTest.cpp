/*
 * Checks the random pickers and the door shuffle by running them over a fixed range of seeds and
 * looking at which results occur and how often. Counts tallies a pick over the seeds and Keys
 * reduces the tally to the results that occurred. Because the seeds are the same in each run, the
 * checks on frequency are repeatable and not subject to chance. The pickers must also leave the
 * caller's randomizer untouched and cope with exclusions or axes they cannot serve.
 */
#include "game/levels/DoorColors.h"
#include "game/levels/TokenExtensions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;
using Engine::LogCapture;

namespace
{
constexpr int SEEDS = 4000;

// Each pick gets a fresh randomizer, so the tally compares the first draws of many seeds and not a
// long run of draws from one. A token seen for the first time starts at zero.
template <class Pick> std::map<Token, int> Counts(Pick _pick)
{
    std::map<Token, int> counts;
    for (int seed = 0; seed < SEEDS; ++seed)
        ++counts[_pick(SeededRandomizer(seed))];
    return counts;
}

std::set<Token> Keys(const std::map<Token, int>& _counts)
{
    std::set<Token> keys;
    for (const auto& [token, count] : _counts)
        keys.insert(token);
    return keys;
}
} // namespace

TEST(TokenPickers, ExcludedDirectionGivesWayToTheNextDoor)
{
    // Seed 42 draws Range(0, 4) = 2 first: down, or left when down is excluded.
    EXPECT_EQ(TokenExtensions::GetRandomDirection(SeededRandomizer(42)), Token::down);
    EXPECT_EQ(TokenExtensions::GetRandomDirection(SeededRandomizer(42), Token::down), Token::left);
    const auto counts =
        Counts([](SeededRandomizer _r) { return TokenExtensions::GetRandomDirection(_r, Token::left); });
    EXPECT_EQ(Keys(counts), (std::set<Token>{Token::up, Token::right, Token::down}));
    // Left's share goes to up, which comes round after it.
    EXPECT_GT(counts.at(Token::up), counts.at(Token::right) * 3 / 2);
    // Of 4000 picks about 2000 should be up and about 1000 each right and down. The bound of one
    // and a half times lies midway, clear of ordinary scatter.
    EXPECT_GT(counts.at(Token::up), counts.at(Token::down) * 3 / 2);

    const auto anyOf =
        Counts([](SeededRandomizer _r) { return TokenExtensions::GetRandomDirectionOrColor(_r); });
    EXPECT_EQ(anyOf.size(), 9u);
    const auto noNothing = Counts([](SeededRandomizer _r)
                                  { return TokenExtensions::GetRandomDirectionOrColor(_r, Token::nothing); });
    // Excluding nothing must take away exactly that one of the nine results and leave the other
    // eight reachable.
    EXPECT_EQ(noNothing.count(Token::nothing), 0u);
    EXPECT_EQ(noNothing.size(), 8u);
}

TEST(TokenPickers, ColourPicksHonourTheirExclusions)
{
    struct Case
    {
        bool includeRainbow;
        std::vector<Token> excluded;
        std::set<Token> possible;
    };
    // An exclusion list may leave a single colour, which is then certain. With all four colours
    // excluded, the answer depends on the flag: rainbow when it is allowed, white when no
    // candidate is left.
    const std::vector<Case> cases = {
        {false, {}, {Token::red, Token::blue, Token::yellow, Token::green}},
        {true, {}, {Token::red, Token::blue, Token::yellow, Token::green, Token::rainbow}},
        {false, {Token::red, Token::blue, Token::yellow}, {Token::green}},
        // More exclusions than candidates: white, and nothing is drawn.
        {false, {Token::red, Token::blue, Token::yellow, Token::green}, {Token::white}},
        {true, {Token::red, Token::blue, Token::yellow, Token::green}, {Token::rainbow}},
        {true, {Token::red, Token::blue, Token::yellow, Token::green, Token::rainbow}, {Token::white}},
    };
    for (const Case& c : cases)
    {
        const auto counts = Counts(
            [&](SeededRandomizer _r) {
                // The span only views the vector in the case, which outlives the calls made here.
                return TokenExtensions::GetRandomColor(_r, c.includeRainbow,
                                                       std::span<const Token>(c.excluded));
            });
        EXPECT_EQ(Keys(counts), c.possible);
    }
    // The overload without the flag leaves rainbow out; otherwise it would be a second possible
    // answer next to green.
    EXPECT_EQ(TokenExtensions::GetRandomColor(SeededRandomizer(3), {Token::red, Token::blue, Token::yellow}),
              Token::green);
}

TEST(TokenPickers, AnInvalidRandomizerCannotTrapTheColourRedraw)
{
    LogCapture log;
    // A default randomizer draws 0 forever: red, which is excluded.
    EXPECT_EQ(TokenExtensions::GetRandomColor(SeededRandomizer(), {Token::red}), Token::blue);
    // Redrawing could never get away from red here, so the picker has to end the search some other
    // way and settle on blue. Use of the invalid randomizer must show in the log.
    EXPECT_FALSE(log.Errors().empty());
}

TEST(TokenPickers, LogicAndAxisPicksStayInTheirSets)
{
    // Comparing whole sets proves two things: both results are reachable and no other token slips
    // in.
    EXPECT_EQ(Keys(Counts([](SeededRandomizer _r) { return TokenExtensions::GetRandomLogic(_r); })),
              (std::set<Token>{Token::or_, Token::and_}));
    EXPECT_EQ(Keys(Counts([](SeededRandomizer _r) { return TokenExtensions::GetRandomAxis(_r); })),
              (std::set<Token>{Token::vertical, Token::horizontal}));
    struct Case
    {
        Token axis;
        std::set<Token> inAxis;
        std::set<Token> notInAxis;
    };
    // The directions not in one axis are exactly those in the other, so the two rows mirror each
    // other.
    const std::vector<Case> cases = {
        {Token::vertical, {Token::up, Token::down}, {Token::right, Token::left}},
        {Token::horizontal, {Token::right, Token::left}, {Token::up, Token::down}}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Keys(Counts([&](SeededRandomizer _r)
                              { return TokenExtensions::GetRandomDirectionInAxis(_r, c.axis); })),
                  c.inAxis);
        EXPECT_EQ(Keys(Counts([&](SeededRandomizer _r)
                              { return TokenExtensions::GetRandomDirectionNotInAxis(_r, c.axis); })),
                  c.notInAxis);
    }
    LogCapture log;
    // Both pickers answer up when given something other than an axis, even if that is a direction
    // such as up itself. Each call logs one error, in the order of the calls.
    EXPECT_EQ(TokenExtensions::GetRandomDirectionInAxis(SeededRandomizer(1), Token::red), Token::up);
    EXPECT_EQ(TokenExtensions::GetRandomDirectionNotInAxis(SeededRandomizer(1), Token::up), Token::up);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Token provided is not an axis : red",
                                                      "Token provided is not an axis : up"}));
}

TEST(TokenPickers, PickersDrawFromTheirOwnCopy)
{
    SeededRandomizer randomizer(77);
    // Passing the same randomizer twice gives the same colour, since neither call advances it.
    // Code that wants two independent picks has to advance or reseed the randomizer between them.
    const Token first = TokenExtensions::GetRandomColor(randomizer, true);
    EXPECT_EQ(TokenExtensions::GetRandomColor(randomizer, true), first);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(DoorShuffle, ShuffledCopyMovesColoursBetweenDoorsEvenly)
{
    // A single red door works as a marker: wherever red ends up shows where the shuffle moved the
    // colour of the upper door.
    const DoorColors single(Token::red, Token::white, Token::white, Token::white);
    std::map<Token, int> redDoor;
    std::set<std::vector<Token>> orders;
    for (int seed = 0; seed < SEEDS; ++seed)
    {
        const DoorColors shuffled = single.ShuffledCopy(SeededRandomizer(seed));
        for (Token direction : TokenExtensions::cardinalDirections)
            if (shuffled[direction] == Token::red)
                ++redDoor[direction];
        // Four different colours make each arrangement distinguishable, which the single red door
        // cannot do.
        const DoorColors four(Token::red, Token::blue, Token::yellow, Token::green);
        const DoorColors order = four.ShuffledCopy(SeededRandomizer(seed));
        orders.insert({order.upColor, order.rightColor, order.downColor, order.leftColor});
    }
    // Shuffling returns a copy, so the source must be unchanged after all those calls.
    EXPECT_EQ(single, DoorColors(Token::red, Token::white, Token::white, Token::white));
    // A door that red never reached would be absent from the map and so skipped by the loop below;
    // the size check catches that.
    ASSERT_EQ(redDoor.size(), 4u);
    // Each door should receive red about 1000 times in 4000, give or take 200.
    for (const auto& [direction, count] : redDoor)
        EXPECT_NEAR(count, SEEDS / 4, SEEDS / 20) << static_cast<int>(direction);
    // Four colours can be arranged in 4 × 3 × 2 × 1 = 24 ways, and each of them has to turn up.
    EXPECT_EQ(orders.size(), 24u);
    // With equal colours any arrangement looks the same, so the shuffle must not lose or alter a
    // colour.
    EXPECT_EQ(DoorColors(Token::blue).ShuffledCopy(SeededRandomizer(5)), DoorColors(Token::blue));
}
