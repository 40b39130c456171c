/*
 * Pins the table of rule words and the small lookups built on it: names and kinds, which words
 * match each other, opposites, axes and swipes, the four door colours, and the level that stands
 * for a difficulty. Expected values are written out as literals, so a change in numbering or
 * naming shows up here. Most cases also pass input outside the valid set, because these functions
 * answer with a fallback, in some cases with a logged error.
 */
#include "game/levels/TokenExtensions.h"
#include "game/levels/DifficultyExtensions.h"
#include "game/levels/DoorColors.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::UI::EventSystems::SwipeDirection;
using Engine::LogCapture;

namespace
{
// Runs one word against the whole table, itself included, and returns the names of those it
// matches. Names instead of tokens make a failed comparison readable, and a set makes the order
// irrelevant.
std::set<std::string> MatchedNames(Token _token)
{
    std::set<std::string> names;
    for (Token other : TokenExtensions::AllTokens())
        if (TokenExtensions::ExMatchesColorOrDirection(_token, other))
            names.insert(std::string(TokenExtensions::ExGetName(other)));
    return names;
}
} // namespace

TEST(TokenTable, HoldsNineteenWordsWithFixedValuesNamesAndKinds)
{
    const auto& table = TokenExtensions::AllTokensAndData();
    ASSERT_EQ(table.size(), 19u);
    EXPECT_EQ(table.front().first, Token::up);
    // Lie closes the table although its value 15 is below rainbow's 16 and horizontal's 17, so a
    // word's place in the table is not its enum value.
    EXPECT_EQ(table.back().first, Token::lie);
    struct Case
    {
        std::string name;
        int value;
        TokenType type;
    };
    // The names "not", "or" and "and" have no trailing underscore; the enumerators need one
    // because these words are reserved in C++. Nothing counts as a direction and transparent as a
    // colour.
    const std::vector<Case> cases = {
        {"up", 0, TokenType::direction},
        {"nothing", 4, TokenType::direction},
        {"horizontal", 17, TokenType::direction},
        {"red", 5, TokenType::color},
        {"transparent", 10, TokenType::color},
        {"rainbow", 16, TokenType::color},
        {"not", 11, TokenType::negation},
        {"or", 12, TokenType::logical},
        {"and", 13, TokenType::logical},
        {"then", 14, TokenType::then},
        {"lie", 15, TokenType::lie},
    };
    for (const Case& c : cases)
    {
        Token token;
        // Asserted, because the checks after it would otherwise run on a token that was not found.
        ASSERT_TRUE(TokenExtensions::TryFromName(c.name, token)) << c.name;
        EXPECT_EQ(static_cast<int>(token), c.value);
        EXPECT_EQ(TokenExtensions::ExGetTokenType(token), c.type);
        EXPECT_EQ(TokenExtensions::ExGetName(token), c.name);
        EXPECT_EQ(TokenExtensions::ExI18nKey(token), "token." + c.name);
    }
    // Starts as red to show that a failed lookup overwrites the token with up. Since up is also a
    // valid answer, callers must go by the returned bool. "Up" fails because names are
    // case-sensitive.
    Token token = Token::red;
    EXPECT_FALSE(TokenExtensions::TryFromName("Up", token));
    EXPECT_EQ(token, Token::up);
    // A value outside the enumeration falls back to direction, no time and no name.
    const auto stray = static_cast<Token>(99);
    EXPECT_EQ(TokenExtensions::ExGetTokenType(stray), TokenType::direction);
    EXPECT_EQ(TokenExtensions::ExGetTokenTime(stray), 0.0f);
    EXPECT_EQ(TokenExtensions::ExGetName(stray), "");
}

TEST(TokenMatching, WordsMatchExactlyTheirDirectionsAndColours)
{
    // Rainbow matches the four colours but neither white nor transparent, and an axis matches its
    // two directions but not the other axis. Nothing, white and transparent match only themselves.
    // Negations, operators, then and lie match nothing at all, not even themselves.
    const std::map<std::string, std::set<std::string>> expected = {
        {"up", {"up", "vertical"}},
        {"right", {"right", "horizontal"}},
        {"down", {"down", "vertical"}},
        {"left", {"left", "horizontal"}},
        {"nothing", {"nothing"}},
        {"red", {"red", "rainbow"}},
        {"blue", {"blue", "rainbow"}},
        {"yellow", {"yellow", "rainbow"}},
        {"green", {"green", "rainbow"}},
        {"white", {"white"}},
        {"transparent", {"transparent"}},
        {"rainbow", {"red", "blue", "yellow", "green", "rainbow"}},
        {"horizontal", {"right", "left", "horizontal"}},
        {"vertical", {"up", "down", "vertical"}},
        {"not", {}},
        {"or", {}},
        {"and", {}},
        {"then", {}},
        {"lie", {}},
    };
    for (Token token : TokenExtensions::AllTokens())
    {
        const std::string name(TokenExtensions::ExGetName(token));
        // The call to at throws for a name without a row, so a word added to the table fails here
        // until its matches are listed.
        EXPECT_EQ(MatchedNames(token), expected.at(name)) << name;
        // Matching has to be symmetric, so callers may pass the rule's word and the door's token
        // in either order.
        for (Token other : TokenExtensions::AllTokens())
            EXPECT_EQ(TokenExtensions::ExMatchesColorOrDirection(token, other),
                      TokenExtensions::ExMatchesColorOrDirection(other, token));
    }
}

TEST(TokenDirections, OppositesAxesAndSwipesFollowTheDoors)
{
    struct Case
    {
        Token token;
        Token opposite;
        bool horizontal;
        bool vertical;
    };
    // Only the four doors have a real opposite; nothing, the axes and colours come back unchanged.
    // An axis counts as lying on itself, while nothing lies on neither.
    const std::vector<Case> cases = {
        {Token::up, Token::down, false, true},           {Token::right, Token::left, true, false},
        {Token::down, Token::up, false, true},           {Token::left, Token::right, true, false},
        {Token::nothing, Token::nothing, false, false},  {Token::horizontal, Token::horizontal, true, false},
        {Token::vertical, Token::vertical, false, true}, {Token::red, Token::red, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TokenExtensions::ExGetOppositeDirection(c.token), c.opposite);
        EXPECT_EQ(TokenExtensions::ExIsHorizontal(c.token), c.horizontal);
        EXPECT_EQ(TokenExtensions::ExIsVertical(c.token), c.vertical);
    }

    EXPECT_EQ(TokenExtensions::GetOtherAxis(Token::horizontal), Token::vertical);
    EXPECT_EQ(TokenExtensions::GetOtherAxis(Token::vertical), Token::horizontal);
    LogCapture log;
    // A direction is not an axis: the answer is up, and exactly one error naming the word is
    // logged.
    EXPECT_EQ(TokenExtensions::GetOtherAxis(Token::left), Token::up);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Token provided is not an axis : left"}));

    const std::vector<std::pair<SwipeDirection, Token>> swipes = {{SwipeDirection::Up, Token::up},
                                                                  {SwipeDirection::Down, Token::down},
                                                                  {SwipeDirection::Right, Token::right},
                                                                  {SwipeDirection::Left, Token::left}};
    // Checks the mapping there and back, so a swipe converted to a token must give the same swipe
    // again.
    for (const auto& [swipe, token] : swipes)
    {
        EXPECT_EQ(TokenExtensions::FromSwipeDirection(swipe), token);
        SwipeDirection back = SwipeDirection::Left;
        EXPECT_TRUE(TokenExtensions::ExTryToSwipeDirection(token, back));
        EXPECT_EQ(back, swipe);
    }
    // A swipe value outside the enumeration becomes nothing, not one of the doors.
    EXPECT_EQ(TokenExtensions::FromSwipeDirection(static_cast<SwipeDirection>(7)), Token::nothing);
    // Starts as Left to show that a failed conversion writes Up. The result alone tells a real
    // upward swipe from a failure.
    SwipeDirection none = SwipeDirection::Left;
    EXPECT_FALSE(TokenExtensions::ExTryToSwipeDirection(Token::nothing, none));
    EXPECT_EQ(none, SwipeDirection::Up);

    // Up is positive z and right is positive x, with y always zero for the doors. An axis has no
    // single direction and gives the zero vector, which must not be normalised.
    EXPECT_EQ(TokenExtensions::ExtGetOrientationVector(Token::up), glm::vec3(0, 0, 1));
    EXPECT_EQ(TokenExtensions::ExtGetOrientationVector(Token::right), glm::vec3(1, 0, 0));
    EXPECT_EQ(TokenExtensions::ExtGetOrientationVector(Token::down), glm::vec3(0, 0, -1));
    EXPECT_EQ(TokenExtensions::ExtGetOrientationVector(Token::left), glm::vec3(-1, 0, 0));
    EXPECT_EQ(TokenExtensions::ExtGetOrientationVector(Token::vertical), glm::vec3(0, 0, 0));
}

TEST(DoorColorsLookup, OnlyTheFourDoorsAreReadAndWritten)
{
    // One colour given to the constructor fills all four doors.
    DoorColors doors(Token::red);
    for (Token direction : TokenExtensions::cardinalDirections)
        EXPECT_EQ(doors[direction], Token::red);
    // Reading anything that is not a door gives white, which is also a valid door colour, so the
    // result doesn't reveal a wrong direction.
    EXPECT_EQ(doors[Token::nothing], Token::white);
    EXPECT_EQ(doors[Token::horizontal], Token::white);
    // Writes to something that is not a door are dropped, as the comparison with the untouched
    // doors shows.
    doors.Set(Token::horizontal, Token::blue);
    doors.Set(Token::nothing, Token::blue);
    EXPECT_EQ(doors, DoorColors(Token::red));
    doors.Set(Token::left, Token::transparent);
    // The constructor takes the doors in the order up, right, down, left, so the change to left
    // appears in the last place.
    EXPECT_EQ(doors, DoorColors(Token::red, Token::red, Token::red, Token::transparent));

    // Only the first four entries are used; the fifth, red, is ignored.
    const std::vector<Token> four = {Token::green, Token::blue, Token::white, Token::rainbow, Token::red};
    EXPECT_EQ(DoorColors(four), DoorColors(Token::green, Token::blue, Token::white, Token::rainbow));
    LogCapture log;
    const std::vector<Token> short_ = {Token::green, Token::blue};
    // Missing entries leave their doors white, and the short list is reported with a single error.
    EXPECT_EQ(DoorColors(short_), DoorColors(Token::green, Token::blue, Token::white, Token::white));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(DifficultyOrder, EachDifficultyNamesItsLevelInTheWorld)
{
    EXPECT_EQ(DifficultyExtensions::ExToLevelOrderInWorld(Difficulty::Easy), 2);
    EXPECT_EQ(DifficultyExtensions::ExToLevelOrderInWorld(Difficulty::Normal), 5);
    EXPECT_EQ(DifficultyExtensions::ExToLevelOrderInWorld(Difficulty::Hard), 8);
    // An unknown difficulty is treated like Easy and gives level 2.
    EXPECT_EQ(DifficultyExtensions::ExToLevelOrderInWorld(static_cast<Difficulty>(9)), 2);
}
