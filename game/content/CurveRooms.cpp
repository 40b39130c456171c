/*
 * Decides which concepts a room shows and adds rooms up into running counts. Add takes one room at
 * a time: it asks Shows about the world's own concept for the totals over all rooms, then, for a
 * drawn room, writes the rule out as text and files it under the concept LatestConcept finds by
 * trying Shows in track order. Totals over all rooms and totals over drawn rooms are kept apart,
 * because the shares divide by different counts. Shares are worked out when asked for, so they can
 * be read between two calls of Add.
 */
#include "game/content/CurveRooms.h"

#include "game/levels/RoomDescription.h"
#include "game/levels/TokenExtensions.h"

#include <algorithm>

namespace Brindell::Zintar2::Content
{
namespace
{
using Levels::Generation::Token;

// White is left out: a white door or white ink is no sign of color by itself. Callers that accept
// the word white name it themselves.
bool IsPaintColor(Token _token)
{
    return _token == Token::red || _token == Token::blue || _token == Token::yellow || _token == Token::green;
}

bool HasToken(const Levels::Generation::RoomDescription& _room, std::initializer_list<Token> _tokens)
{
    for (const Token token : _room.Rule().Tokens())
        if (std::find(_tokens.begin(), _tokens.end(), token) != _tokens.end())
            return true;
    return false;
}

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
bool HasDoor(const Levels::Generation::RoomDescription& _room, bool (*_kind)(Token))
{
    for (const Token direction : {Token::up, Token::right, Token::down, Token::left})
        if (_kind(_room.GetColorForDirection(direction)))
            return true;
    return false;
}
} // namespace

bool CurveRooms::Shows(const Levels::Generation::RoomDescription& _room, const std::string& _concept)
{
    const auto& tokens = _room.Rule().Tokens();
    if (_concept == "directions")
    {
        // The empty test is needed because all_of is true for an empty rule. A lie told with
        // direction words alone is kept out too, and shows "lies" instead.
        return !tokens.empty() && !_room.IsALie() &&
               std::all_of(tokens.begin(), tokens.end(),
                           [](Token _token) {
                               return _token == Token::up || _token == Token::right ||
                                      _token == Token::down || _token == Token::left;
                           });
    }
    if (_concept == "not")
        return HasToken(_room, {Token::not_});
    if (_concept == "colors")
        return HasToken(_room, {Token::red, Token::blue, Token::yellow, Token::green, Token::white}) ||
               HasDoor(_room, IsPaintColor);
    if (_concept == "nothing")
        return HasToken(_room, {Token::nothing});
    // A rule with the word "nothing" belongs to the concept "nothing", even when no door obeys it.
    if (_concept == "impossible")
        return _room.IsImpossible() && !HasToken(_room, {Token::nothing});
    if (_concept == "misleadingInk")
    {
        // Inks and words are paired by position, and the loop ends with the shorter list.
        const auto& inks = _room.TokenColors();
        for (std::size_t i = 0; i < tokens.size() && i < inks.size(); ++i)
        {
            // The word red misleads in blue ink but not in red, transparent or Token::up ink. Any
            // word that names no color misleads as soon as its ink is a paint color: "left" in
            // green does, "left" in white does not.
            const bool colorWord = IsPaintColor(tokens[i]) || tokens[i] == Token::white;
            if ((colorWord && inks[i] != tokens[i] && inks[i] != Token::transparent &&
                 inks[i] != Token::up) ||
                (!colorWord && IsPaintColor(inks[i])))
                return true;
        }
        return false;
    }
    if (_concept == "andOr")
        return HasToken(_room, {Token::and_, Token::or_});
    if (_concept == "then")
    {
        // The room after a "then" shows no word: the player carries the rule's second part over.
        const auto& inks = _room.TokenColors();
        // Without the empty test, a room with no inks at all would count as carried over, since
        // all_of is true for an empty list.
        const bool carriedOver =
            !inks.empty() &&
            std::all_of(inks.begin(), inks.end(), [](Token _ink) { return _ink == Token::transparent; });
        return HasToken(_room, {Token::then}) || carriedOver;
    }
    if (_concept == "lies")
        return _room.IsALie();
    if (_concept == "missingDoors")
        return HasDoor(_room, [](Token _door) { return _door == Token::transparent; });
    if (_concept == "axisWords")
        return HasToken(_room, {Token::horizontal, Token::vertical});
    if (_concept == "rainbowDoors")
        return HasToken(_room, {Token::rainbow}) ||
               HasDoor(_room, [](Token _door) { return _door == Token::rainbow; });
    // A concept name not handled above is shown by no room, so a misspelled name gives a share of
    // 0 rather than an error.
    return false;
}

void CurveRooms::Add(const Levels::Generation::RoomDescription& _room, const std::string& _concept,
                     int _difficulty, bool _drawn)
{
    ++rooms;
    const bool shows = Shows(_room, _concept);
    showingConcept += shows ? 1 : 0;
    waits += _room.IsImpossible() ? 1 : 0;
    difficultySum += _difficulty;
    // Rooms from the opening sequences stop here: they count in the concept, wait and difficulty
    // averages, but not in the variety of rules.
    if (!_drawn)
        return;
    ++drawn;
    // The prefix keeps a lie apart from the same words told straight: "(lie) red" and "red" are
    // two rules.
    std::string rule = _room.IsALie() ? "(lie)" : "";
    for (const Token token : _room.Rule().Tokens())
    {
        if (!rule.empty())
            rule += ' ';
        rule += Levels::Generation::TokenExtensions::ExGetName(token);
    }
    ++rules[rule];
    const std::string latest = LatestConcept(_room);
    // The concept depends on doors and inks as well as words, so rooms with the same rule text can
    // differ. The entry here holds the concept of the room added last, while the count below files
    // each room under its own.
    ruleConcept[rule] = latest;
    ++conceptRooms[latest];
}

double CurveRooms::ConceptRoomsShare(const std::string& _concept) const
{
    const auto found = conceptRooms.find(_concept);
    return found != conceptRooms.end() && drawn > 0 ? static_cast<double>(found->second) / drawn : 0.0;
}

std::string CurveRooms::LatestConcept(const Levels::Generation::RoomDescription& _room)
{
    // The order matters: the last concept that matches wins. The word red in blue ink shows both
    // "colors" and "misleadingInk", and is filed under "misleadingInk". A room that matches none
    // stays under "directions".
    static const char* const ORDER[] = {"directions", "not",           "colors",    "nothing",
                                        "impossible", "misleadingInk", "andOr",     "then",
                                        "lies",       "missingDoors",  "axisWords", "rainbowDoors"};
    std::string latest = "directions";
    for (const char* name : ORDER)
        if (Shows(_room, name))
            latest = name;
    return latest;
}

// On a tie the rule that comes first in text order wins, because only a higher count replaces it.
// With no drawn rooms the result is an empty rule and a share of 0.
std::pair<std::string, double> CurveRooms::CommonestRule() const
{
    std::pair<std::string, int> commonest;
    for (const auto& [rule, count] : rules)
        if (count > commonest.second)
            commonest = {rule, count};
    return {commonest.first, drawn > 0 ? static_cast<double>(commonest.second) / drawn : 0.0};
}

} // namespace Brindell::Zintar2::Content
