/*
 * Checks how a rule is parsed and how each door is judged against it. A RoomRule finds the lie
 * marker, the operators and the bare "nothing" among its tokens, and a RoomDescription joins it
 * with door colours and ink to work out right and wrong directions, whether the room is
 * impossible, and its time. The central test is a table of rule forms with their expected answers,
 * and the tests after it cover parsing positions, malformed rules and the ways to build a room.
 * Malformed input is expected to be logged and still give a result.
 */
#include "game/levels/RoomDescription.h"
#include "game/levels/TokenExtensions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Brindell::Zintar2::Levels::Generation;
using Engine::LogCapture;

namespace
{
constexpr Token up = Token::up, right = Token::right, down = Token::down, left = Token::left;
constexpr Token nothing = Token::nothing, red = Token::red, blue = Token::blue, green = Token::green;
constexpr Token white = Token::white, rainbow = Token::rainbow, transparent = Token::transparent;
// The enumeration writes not_, and_ and or_ with an underscore because the bare words are
// operators in C++. The capitals here avoid the same clash.
constexpr Token NOT = Token::not_, AND = Token::and_, OR = Token::or_, then = Token::then, lie = Token::lie;
constexpr Token horizontal = Token::horizontal, vertical = Token::vertical;

// A single colour paints all four doors, while four colours are given in the order up, right,
// down, left.
const DoorColors PLAIN(white);
// up red, right plain, down blue, left missing.
const DoorColors MIXED(red, white, blue, transparent);

struct JudgingCase
{
    std::string name;
    std::vector<Token> rule;
    DoorColors doors;
    // In an impossible room the solution list holds "nothing", and most such rows list "nothing"
    // as wrong as well. Neither list therefore tells whether waiting is accepted.
    std::vector<Token> solutions;
    std::vector<Token> wrong;
    // Kept apart from the lists because they can disagree with it: a bare "white" accepts waiting
    // although "nothing" is in neither list.
    bool waitingIsRight;
    bool impossible;
    float time;
};

// Lists are compared as text, so a failed check prints token names. The order of the directions
// counts too.
std::string Names(const std::vector<Token>& _tokens)
{
    std::string text;
    for (Token token : _tokens)
        text += std::string(TokenExtensions::ExGetName(token)) + " ";
    return text;
}
} // namespace

TEST(RoomJudging, EveryRuleFormIsJudgedWithItsAnswersAndTime)
{
    // The times can be followed from row to row. A plain direction takes 1.5, each "not" adds 0.1,
    // and each negation after the first adds a further 0.05, so "not not up" takes 1.5 + 0.2 +
    // 0.05 = 1.75. An impossible room gets 0.1 more, as with red on plain doors at 1.6 against
    // 1.5, while a bare "nothing" is exempt from that.
    const std::vector<JudgingCase> cases = {
        {"plain direction", {up}, PLAIN, {up}, {left, right, down, nothing}, false, false, 1.5f},
        {"not", {NOT, up}, PLAIN, {left, right, down}, {up, nothing}, false, false, 1.6f},
        {"double not", {NOT, NOT, up}, PLAIN, {up}, {left, right, down, nothing}, false, false, 1.75f},
        // Three negations add 2 x 0.05 on top of their reading times.
        {"triple not", {NOT, NOT, NOT, up}, PLAIN, {left, right, down}, {up, nothing}, false, false, 1.9f},
        // No door obeys "nothing": the room counts as impossible, and its time stays 1.5.
        {"nothing", {nothing}, PLAIN, {nothing}, {left, right, up, down}, true, true, 1.5f},
        {"not nothing", {NOT, nothing}, PLAIN, {left, right, up, down}, {nothing}, false, false, 1.6f},
        {"not not nothing",
         {NOT, NOT, nothing},
         PLAIN,
         {nothing},
         {left, right, up, down},
         true,
         true,
         1.85f},
        {"colour", {red}, MIXED, {up}, {left, right, down, nothing}, false, false, 1.5f},
        // A missing door is wrong whatever the rule says.
        {"not colour", {NOT, red}, MIXED, {right, down}, {left, up, nothing}, false, false, 1.6f},
        {"colour on a rainbow door",
         {red},
         DoorColors(rainbow, white, red, green),
         {up, down},
         {left, right, nothing},
         false,
         false,
         1.5f},
        {"rainbow word",
         {rainbow},
         DoorColors(red, white, rainbow, transparent),
         {up, down},
         {left, right, nothing},
         false,
         false,
         1.4f},
        // Waiting is judged against a white door, so a bare "white" accepts it.
        {"white word",
         {white},
         DoorColors(rainbow, white, red, transparent),
         {right},
         {left, up, down},
         true,
         false,
         1.4f},
        {"horizontal", {horizontal}, PLAIN, {left, right}, {up, down, nothing}, false, false, 1.6f},
        {"not vertical", {NOT, vertical}, PLAIN, {left, right}, {up, down, nothing}, false, false, 1.7f},
        {"and",
         {up, AND, red},
         DoorColors(red, red, white, blue),
         {up},
         {left, right, down, nothing},
         false,
         false,
         1.8f},
        {"or",
         {up, OR, red},
         DoorColors(white, red, white, blue),
         {right, up},
         {left, down, nothing},
         false,
         false,
         1.7f},
        {"then judges only its first part",
         {up, then, NOT, red},
         DoorColors(blue, red, white, white),
         {up},
         {left, right, down, nothing},
         false,
         false,
         1.8f},
        {"lie", {lie, up}, PLAIN, {left, right, down}, {up, nothing}, false, false, 1.6f},
        // (not up) or (not red).
        {"lie and", {lie, up, AND, red}, MIXED, {right, down}, {left, up, nothing}, false, false, 1.9f},
        // (not up) and (not red).
        {"lie or",
         {lie, up, OR, red},
         DoorColors(red, white, blue, white),
         {left, right, down},
         {up, nothing},
         false,
         false,
         1.8f},
        {"impossible colour", {red}, PLAIN, {nothing}, {left, right, up, down, nothing}, true, true, 1.6f},
        {"impossible through missing doors",
         {NOT, up},
         DoorColors(white, transparent, transparent, transparent),
         {nothing},
         {left, right, up, down, nothing},
         true,
         true,
         1.7f},
    };
    for (const JudgingCase& c : cases)
    {
        // Adds the row's name to every failure below, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        const RoomDescription room(std::make_shared<const RoomRule>(c.rule), c.doors);
        EXPECT_EQ(Names(room.GetSolutionDirections()), Names(c.solutions));
        EXPECT_EQ(Names(room.GetWrongDirections()), Names(c.wrong));
        EXPECT_EQ(room.IsImpossible(), c.impossible);
        // The time is a sum of steps such as 0.05 that have no exact float form, so it is compared
        // with a small tolerance.
        EXPECT_NEAR(room.GetRoomTime(1.0f), c.time, 1e-6f);
        for (Token direction : TokenExtensions::cardinalDirections)
        {
            const bool solution =
                std::find(c.solutions.begin(), c.solutions.end(), direction) != c.solutions.end();
            // Each of the four directions is judged on its own and must agree with the solution
            // list, so the two ways of asking cannot drift apart.
            EXPECT_EQ(room.IsValid(direction), solution) << TokenExtensions::ExGetName(direction);
        }
        // Waiting has its own expected value, because it cannot be read from the solution list.
        EXPECT_EQ(room.IsValid(nothing), c.waitingIsRight);
    }
}

TEST(RoomJudging, TimeFactorScalesEverythingButABareNothing)
{
    const RoomDescription notNotUp({NOT, NOT, up});
    // Doubling a float is exact, so this comparison needs no tolerance.
    EXPECT_EQ(notNotUp.GetRoomTime(2.0f), notNotUp.GetRoomTime(1.0f) * 2.0f);
    const RoomDescription wait({nothing});
    // A bare "nothing" keeps its fixed time under a factor of 0.5 as well as 3, so the player's
    // wait does not change with the pace of the level.
    EXPECT_EQ(wait.GetRoomTime(0.5f), RoomDescription::NOTHING_TIME);
    EXPECT_EQ(wait.GetRoomTime(3.0f), RoomDescription::NOTHING_TIME);
}

TEST(RoomRuleParsing, LieMarkerIsDroppedAndPositionsCountWithoutIt)
{
    const RoomRule rule({lie, NOT, up, OR, red});
    // With the marker dropped, the tokens are "not" at 0, "up" at 1, "or" at 2 and "red" at 3, so
    // the operator's position is 2 and not 3. Code that uses these positions must index Tokens,
    // not the list that was passed in.
    EXPECT_EQ(rule.Tokens(), (std::vector<Token>{NOT, up, OR, red}));
    EXPECT_EQ(rule.LogicalIndex(), 2);
    EXPECT_TRUE(rule.IsALie());
    EXPECT_EQ(rule.ThenIndex(), -1);

    const RoomRule chained({nothing, then, up, AND, nothing, then, down});
    // When a word occurs more than once, the last position is kept: "then" stands at 1 and 5 and
    // gives 5, and "nothing" stands at 0 and 4 and gives 4.
    EXPECT_EQ(chained.ThenIndex(), 5);
    EXPECT_EQ(chained.NothingIndex(), 4);
    EXPECT_EQ(chained.LogicalIndex(), 3);
    EXPECT_TRUE(chained.HasThenToken());
    EXPECT_FALSE(chained.IsALie());
}

// The constructor that takes a single token does not look for special words, so the rule does not
// know that it is a bare "nothing" and its position stays -1. The constructor that takes a list
// does, and there a "not" in front is enough to make it no longer bare.
TEST(RoomRuleParsing, OnlyAParsedBareNothingIsANothingRule)
{
    const RoomRule single(nothing);
    EXPECT_FALSE(single.IsNothing());
    EXPECT_EQ(single.NothingIndex(), -1);
    EXPECT_TRUE(RoomRule({nothing}).IsNothing());
    EXPECT_FALSE(RoomRule({NOT, nothing}).IsNothing());

    const RoomDescription parsed({nothing});
    // The difference carries over to the room, so IsNothingRule depends on how the rule was built,
    // even though the judging of directions does not.
    const RoomDescription unparsed(std::make_shared<const RoomRule>(nothing));
    EXPECT_TRUE(parsed.IsNothingRule());
    EXPECT_FALSE(unparsed.IsNothingRule());
    // Judged alike all the same.
    EXPECT_TRUE(unparsed.IsValid(nothing));
    EXPECT_FALSE(unparsed.IsValid(up));
}

TEST(RoomRuleParsing, OperatorsAtTheStartAreNotSplitOn)
{
    // A leading "or" is not an operator: the whole rule is one part whose word is "or", which nothing
    // matches.
    const RoomDescription room({OR, up});
    EXPECT_TRUE(room.IsImpossible());
    // The same holds for "then" at position 0: it is taken as a word that no door matches, and the
    // "up" behind it is not read as a separate part.
    const RoomDescription leadingThen({then, up});
    EXPECT_TRUE(leadingThen.IsImpossible());
}

TEST(RoomRuleParsing, RulesOutsideTheLanguageAreRefusedWithoutReadingPastThem)
{
    LogCapture log;
    // An "and" with nothing after it leaves an empty second part.
    const RoomDescription dangling({up, AND});
    // Up would satisfy the first part, but the empty second part fails, and "and" needs both.
    EXPECT_FALSE(dangling.IsValid(up));
    EXPECT_TRUE(log.Contains("A rule part holds no word after its negations"));
    // The log is cleared because the next rule must produce the same message again, and the
    // earlier one would satisfy the check by itself.
    log.Clear();
    const RoomDescription onlyNegations({NOT, NOT});
    EXPECT_TRUE(onlyNegations.IsImpossible());
    EXPECT_TRUE(log.Contains("A rule part holds no word after its negations"));
    log.Clear();
    const RoomRule rule({up});
    EXPECT_EQ(rule.GetTokenAt(0), up);
    // Positions 1 and -1 lie outside this rule of one word. Each logs an error and gives back a
    // token of the rule instead of reading past the list, while the valid position 0 logs nothing.
    EXPECT_EQ(rule.GetTokenAt(1), up);
    EXPECT_EQ(rule.GetTokenAt(-1), up);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(RoomDescriptionBuilding, TokenArrayGivesPlainDoorsAndColourWordsInTheirOwnInk)
{
    LogCapture log;
    const RoomDescription room({NOT, red, AND, rainbow});
    EXPECT_EQ(room.Doors(), DoorColors(white));
    // There is one ink entry per rule token. A colour word gets its own colour, and a word that is
    // not a colour, here "not" and "and", gets "up" as its entry.
    EXPECT_EQ(room.TokenColors(), (std::vector<Token>{up, red, up, rainbow}));
    EXPECT_FALSE(room.HasTransparentToken());
    EXPECT_TRUE(log.Entries().empty());

    const std::vector<Token> words = {up, OR, blue};
    // This constructor takes the ink first and the rule words second, while the one that takes a
    // shared rule has the ink last. Both lists have the same type, so swapping them would still
    // compile.
    const RoomDescription hidden(std::vector<Token>{white, transparent, blue}, words);
    EXPECT_TRUE(hidden.HasTransparentToken());
    EXPECT_EQ(hidden.Doors(), DoorColors(white));
}

TEST(RoomDescriptionBuilding, InkOfTheWrongLengthIsReportedAndTheRoomStillPlays)
{
    LogCapture log;
    // The ink is counted against the tokens that remain after the lie marker is dropped. The rule
    // is written with two words but keeps one, so two colours are one too many.
    const RoomDescription room(std::make_shared<const RoomRule>(std::vector<Token>{lie, up}), std::nullopt,
                               std::vector<Token>{white, white});
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"There should be as many rule tokens as color tokens"}));
    // The room is still judged by its rule: "lie, up" means any door but up, so down is right.
    EXPECT_TRUE(room.IsValid(down));
}

TEST(RoomDescriptionBuilding, RoomsShareTheirRuleAndAreTheirOwnGenerator)
{
    auto rule = std::make_shared<const RoomRule>(std::vector<Token>{NOT, up});
    auto first = std::make_shared<RoomDescription>(rule, DoorColors(red));
    auto second = std::make_shared<RoomDescription>(rule, DoorColors(blue));
    // Both rooms point to the same rule object and differ in their doors, so a rule must not be
    // changed once rooms use it. It is held as const for that.
    EXPECT_EQ(&first->Rule(), &second->Rule());
    using Brindell::Maths::Randomization::SeededRandomizer;
    // A finished room is its own generator: it ignores the randomizer and returns itself under a
    // shared pointer. That is why the rooms here are made with make_shared and not on the stack.
    EXPECT_EQ(first->GetRoom(SeededRandomizer(1)).get(), first.get());
    EXPECT_EQ(first->GetFutureRoom(SeededRandomizer(2)).get(), first.get());
}
