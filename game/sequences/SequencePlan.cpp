// Reading a sequence recipe's words into steps, and running those steps on a randomizer.
#include "game/sequences/SequencePlan.h"

#include "engine/core/Log.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomFromFunctions.h"
#include "game/levels/RoomRule.h"
#include "game/levels/TokenExtensions.h"
#include "game/sequences/rules/Colors.h"
#include "game/sequences/rules/Helpers.h"
#include "game/sequences/tricks/OmniRuleDoors.h"

#include <charconv>
#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{
namespace
{
using Value = SequencePlan::Value;
using Condition = SequencePlan::Condition;
using PickKind = SequencePlan::PickKind;
using DoorKind = SequencePlan::DoorKind;

// The words are views into _text, which must outlive them. Separators in a row, or at the ends,
// give no empty word: "a  b" gives "a" and "b". The last word ends at the text's size, which moves
// start past it and ends the loop.
std::vector<std::string_view> SplitWords(std::string_view _text, char _separator = ' ')
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= _text.size())
    {
        std::size_t end = _text.find(_separator, start);
        if (end == std::string_view::npos)
            end = _text.size();
        if (end > start)
            words.push_back(_text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// "name(inner)" gives inner; anything else gives nothing.
std::optional<std::string_view> Argument(std::string_view _word, std::string_view _name)
{
    // The size must exceed the name by more than the two brackets, so an empty argument is
    // refused: "opp()" has 5 characters, which is not more than 3 + 2.
    if (_word.size() > _name.size() + 2 && _word.substr(0, _name.size()) == _name &&
        _word[_name.size()] == '(' && _word.back() == ')')
        return _word.substr(_name.size() + 1, _word.size() - _name.size() - 2);
    return std::nullopt;
}

const std::vector<std::pair<std::string_view, DoorKind>>& DoorKeywords()
{
    static const std::vector<std::pair<std::string_view, DoorKind>> keywords = {
        {"plain", DoorKind::Plain},
        {"fixed", DoorKind::Fixed},
        {"shuffle", DoorKind::Shuffle},
        {"random", DoorKind::Random},
        {"onlyOne", DoorKind::OnlyOne},
        {"atLeastOne", DoorKind::AtLeastOne},
        {"onlyThree", DoorKind::OnlyThree},
        {"colouredDirection", DoorKind::ColouredDirection},
        {"answerOffAxis1", DoorKind::AnswerOffAxis1},
        {"answerOffAxis2", DoorKind::AnswerOffAxis2},
        {"answerOnAxis1", DoorKind::AnswerOnAxis1},
        {"answerOnAxis2", DoorKind::AnswerOnAxis2},
        {"same", DoorKind::Same},
    };
    return keywords;
}

// How many values each door function takes after its keyword.
std::size_t ArgumentCount(DoorKind _kind)
{
    // The kinds that fall to the default are read by their own cases in ReadDoors, which return
    // before this count is asked for. A new kind that takes values through the common path needs a
    // case here, or its values are refused as wrong arguments.
    switch (_kind)
    {
    case DoorKind::OnlyOne:
    case DoorKind::AtLeastOne:
    case DoorKind::OnlyThree:
        return 1;
    case DoorKind::ColouredDirection:
    case DoorKind::AnswerOffAxis1:
    case DoorKind::AnswerOffAxis2:
    case DoorKind::AnswerOnAxis1:
    case DoorKind::AnswerOnAxis2:
        return 2;
    default:
        return 0;
    }
}

bool IsColour(Token _token)
{
    return TokenExtensions::ExGetTokenType(_token) == TokenType::color;
}

// The values drawn so far; coin flips are stored as 1 or 0.
struct Draws
{
    std::array<std::int32_t, SequencePlan::MAX_PICKS> values{};
    // Tells a pick that was skipped from one whose value is 0, such as a coin flip that gave
    // false.
    std::array<bool, SequencePlan::MAX_PICKS> made{};

    // The index must be that of a real pick. FindPick gives -1 for an unknown name, but such a
    // plan is marked invalid and Generate stops before it reads a value.
    Token TokenOf(int _pick) const { return static_cast<Token>(values[static_cast<std::size_t>(_pick)]); }
};

// The tokens of one list of values, held inline: a generation makes several per room.
struct Words
{
    std::array<Token, SequencePlan::MAX_WORDS> tokens{};
    std::size_t size = 0;

    std::span<const Token> View() const { return {tokens.data(), size}; }
    bool Empty() const { return size == 0; }
    Token operator[](std::size_t _index) const { return tokens[_index]; }
};

// The word is looked up first and then turned, so a derived word follows what was drawn in this
// generation. Whether the pick was made is not checked here: a word naming a conditional pick
// belongs in a room or pick that has the same condition.
Token Resolve(const Value& _value, const Draws& _draws)
{
    Token token = _value.kind == Value::Kind::Literal ? _value.literal : _draws.TokenOf(_value.pick);
    switch (_value.derived)
    {
    case Value::Derived::Opposite:
        return TokenExtensions::ExGetOppositeDirection(token);
    case Value::Derived::OtherAxis:
        return TokenExtensions::GetOtherAxis(token);
    case Value::Derived::None:
    default:
        return token;
    }
}

// Lists longer than MAX_WORDS are refused when the plan is read.
Words ResolveAll(const std::vector<Value>& _values, const Draws& _draws)
{
    Words words;
    // Writes without a bounds check, relying on the length checks at the end of Compile.
    for (const Value& value : _values)
        words.tokens[words.size++] = Resolve(value, _draws);
    return words;
}

// All conditions must hold, and an empty list always does. A pick that was skipped fails both
// forms: if f was not drawn, "f" and "!f" are both false, so whatever depends on it is skipped
// too.
bool Holds(const std::vector<Condition>& _conditions, const Draws& _draws)
{
    for (const Condition& condition : _conditions)
    {
        const auto index = static_cast<std::size_t>(condition.pick);
        if (!_draws.made[index])
            return false;
        const bool actual =
            condition.wantsColour ? IsColour(_draws.TokenOf(condition.pick)) : _draws.values[index] != 0;
        if (actual != condition.expected)
            return false;
    }
    return true;
}

// Draws one word from the child randomizer made for this pick. Exclusions and axes may name
// earlier picks, so they are resolved against the draws made so far.
std::int32_t Draw(const SequencePlan::Pick& _pick, Maths::Randomization::SeededRandomizer _child,
                  const Draws& _draws)
{
    const Words excluded = ResolveAll(_pick.excluded, _draws);
    // The direction draws accept a single optional exclusion, unlike colours, which take the whole
    // list. ReadPick refuses a second one for them, so none is lost here.
    std::optional<Token> firstExcluded;
    if (!excluded.Empty())
        firstExcluded = excluded[0];
    Token token = Token::white;
    switch (_pick.kind)
    {
    case PickKind::Colour:
        token = TokenExtensions::GetRandomColor(_child, _pick.includeRainbow, excluded.View());
        break;
    case PickKind::Direction:
        token = TokenExtensions::GetRandomDirection(_child, firstExcluded);
        break;
    case PickKind::Axis:
        token = TokenExtensions::GetRandomAxis(_child);
        break;
    case PickKind::DirectionInAxis:
        token = TokenExtensions::GetRandomDirectionInAxis(_child, Resolve(_pick.axis, _draws));
        break;
    case PickKind::DirectionNotInAxis:
        token = TokenExtensions::GetRandomDirectionNotInAxis(_child, Resolve(_pick.axis, _draws));
        break;
    case PickKind::DirectionOrColour:
        token = TokenExtensions::GetRandomDirectionOrColor(_child, firstExcluded);
        break;
    // Generate draws coin flips itself and does not call this function for them; the case only
    // completes the switch.
    case PickKind::CoinFlip:
        break;
    }
    return static_cast<std::int32_t>(token);
}

// Builds the doors in three layers: the four layout colours, then the settings of single doors,
// then the fill colours on doors that are still white. The order matters, because a setting must
// take its door out of the fill's reach.
DoorColors FixedDoors(const SequencePlan::Room& _room, const Draws& _draws)
{
    DoorColors doors(Resolve(_room.layout[0], _draws), Resolve(_room.layout[1], _draws),
                     Resolve(_room.layout[2], _draws), Resolve(_room.layout[3], _draws));
    for (const auto& [door, colour] : _room.settings)
        doors.Set(Resolve(door, _draws), Resolve(colour, _draws));
    // Moves on only when a colour is used. With four white doors, one set to another colour and a
    // fill of two, the set door is passed over, the first two white doors in cardinal order take
    // the fill, and the last stays white.
    std::size_t next = 0;
    for (Token direction : TokenExtensions::cardinalDirections)
        if (next < _room.fill.size() && doors[direction] == Token::white)
            doors.Set(direction, Resolve(_room.fill[next++], _draws));
    return doors;
}
} // namespace

// Turns the words of one recipe into a plan, logging each mistake with the recipe's id.
class SequencePlan::Reader
{
  public:
    Reader(SequencePlan& _plan, std::string_view _id) : plan(_plan), id(_id) {}

    // Reading goes on after a mistake, so one pass can log several. Nothing sets isValid back to
    // true, and a single failure is enough for Generate to build no rooms.
    void Fail(std::string_view _what, std::string_view _word)
    {
        Engine::Log::Error("SequencePlan.Compile: " + std::string(id) + ": " + std::string(_what) + " '" +
                           std::string(_word) + "'");
        plan.isValid = false;
    }

    // Only picks already read are found, so a pick can refer to earlier ones but not to later
    // ones. The name "_" never matches, which lets several picks use it for draws that no word
    // refers to.
    int FindPick(std::string_view _name) const
    {
        for (std::size_t i = 0; i < plan.picks.size(); ++i)
            if (plan.picks[i].name == _name && _name != "_")
                return static_cast<int>(i);
        return -1;
    }

    // Tries the derived forms first, then token names, then picks, so a pick that bears a token's
    // name cannot be reached as a word. After a failure the default value is returned merely to
    // let reading continue.
    Value ReadValue(std::string_view _word)
    {
        Value value;
        if (auto inner = Argument(_word, "opp"))
        {
            value = ReadValue(*inner);
            value.derived = Value::Derived::Opposite;
            return value;
        }
        if (auto inner = Argument(_word, "other"))
        {
            value = ReadValue(*inner);
            value.derived = Value::Derived::OtherAxis;
            return value;
        }
        Token token = Token::white;
        if (TokenExtensions::TryFromName(_word, token))
        {
            value.literal = token;
            return value;
        }
        const int pick = FindPick(_word);
        if (pick < 0)
        {
            Fail("unknown word", _word);
            return value;
        }
        // Flips are stored as 1 or 0, which would be taken for token values if a flip could stand
        // as a word.
        if (plan.picks[static_cast<std::size_t>(pick)].kind == PickKind::CoinFlip)
            Fail("a coin flip is not a word", _word);
        value.kind = Value::Kind::Pick;
        value.pick = pick;
        return value;
    }

    std::vector<Value> ReadValues(std::string_view _text)
    {
        std::vector<Value> values;
        for (std::string_view word : SplitWords(_text))
            values.push_back(ReadValue(word));
        return values;
    }

    // Reads conditions joined by "&". For example "f&!colour(a)" asks that flip f gave true and
    // that pick a is not a colour.
    std::vector<Condition> ReadConditions(std::string_view _text)
    {
        std::vector<Condition> conditions;
        for (std::string_view word : SplitWords(_text, '&'))
        {
            Condition condition;
            // SplitWords returns no empty words, so there is a first character to look at.
            if (word.front() == '!')
            {
                condition.expected = false;
                word.remove_prefix(1);
            }
            std::string_view name = word;
            if (auto inner = Argument(word, "colour"))
            {
                condition.wantsColour = true;
                name = *inner;
            }
            condition.pick = FindPick(name);
            // A bare name tests a flip's stored 1 or 0. Any other pick holds a token, for which
            // the only question that can be asked is whether it is a colour.
            if (condition.pick < 0)
                Fail("unknown condition", word);
            else if (!condition.wantsColour &&
                     plan.picks[static_cast<std::size_t>(condition.pick)].kind != PickKind::CoinFlip)
                Fail("a condition on a word must ask colour()", word);
            conditions.push_back(condition);
        }
        return conditions;
    }

    // Reads one item of the form conditions?name:kind-excluded, where the conditions and
    // exclusions are optional. For example "f?b:colour-a" draws b only when flip f gave true, as a
    // colour other than a. Items are split at spaces before they come here, so none may contain
    // one.
    void ReadPick(std::string_view _item)
    {
        Pick pick;
        if (const auto mark = _item.find('?'); mark != std::string_view::npos)
        {
            pick.conditions = ReadConditions(_item.substr(0, mark));
            // The conditions are cut off first, so that the colon searched for next is the one
            // after the name.
            _item.remove_prefix(mark + 1);
        }
        const auto colon = _item.find(':');
        if (colon == std::string_view::npos)
        {
            Fail("a pick needs name:kind", _item);
            return;
        }
        pick.name = std::string(_item.substr(0, colon));
        if (pick.name != "_" && FindPick(pick.name) >= 0)
            Fail("a pick name is used twice", pick.name);
        // The first part is the kind and each later part one excluded word, so "colour-a-b"
        // excludes both a and b.
        const std::vector<std::string_view> parts = SplitWords(_item.substr(colon + 1), '-');
        std::string_view kind = parts.empty() ? std::string_view() : parts.front();
        for (std::size_t i = 1; i < parts.size(); ++i)
            pick.excluded.push_back(ReadValue(parts[i]));
        if (kind == "colour+rainbow")
        {
            pick.kind = PickKind::Colour;
            pick.includeRainbow = true;
        }
        else if (kind == "colour")
            pick.kind = PickKind::Colour;
        else if (kind == "direction")
            pick.kind = PickKind::Direction;
        else if (kind == "any")
            pick.kind = PickKind::DirectionOrColour;
        else if (kind == "axis")
            pick.kind = PickKind::Axis;
        else if (kind == "flip")
            pick.kind = PickKind::CoinFlip;
        else if (auto inner = Argument(kind, "in"))
        {
            pick.kind = PickKind::DirectionInAxis;
            pick.axis = ReadValue(*inner);
        }
        else if (auto outer = Argument(kind, "out"))
        {
            pick.kind = PickKind::DirectionNotInAxis;
            pick.axis = ReadValue(*outer);
        }
        else
            Fail("unknown pick kind", kind);
        // Colours take a list of exclusions, directions and direction-or-colour picks at most one,
        // and the other kinds none, matching what Draw can hand on for each.
        const bool takesOneExclusion =
            pick.kind == PickKind::Direction || pick.kind == PickKind::DirectionOrColour;
        if ((takesOneExclusion && pick.excluded.size() > 1) ||
            (!takesOneExclusion && pick.kind != PickKind::Colour && !pick.excluded.empty()))
            Fail("too many exclusions", _item);
        // Added last, so a pick cannot exclude itself: while "a:colour-a" is read, a is still
        // unknown. Its position here is the index that values, conditions and the draws use for
        // it.
        plan.picks.push_back(std::move(pick));
    }

    // Reads the door keyword and what follows it into the room. The fixed, shuffle, random, same
    // and plain forms have their own grammar and return from their case; the rest share the
    // counted arguments at the end.
    void ReadDoors(Room& _room, std::string_view _text, int _roomNumber)
    {
        std::vector<std::string_view> words = SplitWords(_text);
        // "regenerated" may stand anywhere among the words. It is taken out first, so that the
        // keyword is in front and the word counts below hold.
        std::erase_if(words,
                      [&_room](std::string_view _word)
                      {
                          if (_word != "regenerated")
                              return false;
                          _room.regenerated = true;
                          return true;
                      });
        if (words.empty())
        {
            Fail("a room needs doors", _text);
            return;
        }
        const auto& keywords = DoorKeywords();
        const auto keyword =
            std::find_if(keywords.begin(), keywords.end(),
                         [&words](const auto& _entry) { return _entry.first == words.front(); });
        if (keyword == keywords.end())
        {
            Fail("unknown doors", words.front());
            return;
        }
        _room.doors = keyword->second;
        std::size_t next = 1;
        switch (_room.doors)
        {
        case DoorKind::Fixed:
        {
            // The form is one or four colours, then door=colour settings, then "fill" with its
            // colours. For example "fixed a d=b fill c" gives four doors of a, sets door d to b
            // and keeps c for doors that are white.
            std::vector<Value> colours;
            while (next < words.size() && words[next].find('=') == std::string_view::npos &&
                   words[next] != "fill")
                colours.push_back(ReadValue(words[next++]));
            // A single colour stands for all four doors.
            if (colours.size() == 1)
                colours.assign(4, colours.front());
            if (colours.size() != 4)
                Fail("fixed doors need one or four colours", _text);
            else
                std::copy(colours.begin(), colours.end(), _room.layout.begin());
            // Once the colours end, each word up to "fill" must be a setting, so a lone colour
            // after a setting is logged as a mistake.
            while (next < words.size() && words[next] != "fill")
            {
                const std::string_view setting = words[next++];
                const auto equals = setting.find('=');
                if (equals == std::string_view::npos)
                {
                    Fail("a door setting needs door=colour", setting);
                    continue;
                }
                _room.settings.emplace_back(ReadValue(setting.substr(0, equals)),
                                            ReadValue(setting.substr(equals + 1)));
            }
            if (next < words.size())
            {
                // Everything after "fill" is read as a colour, so settings must come before it.
                for (++next; next < words.size(); ++next)
                    _room.fill.push_back(ReadValue(words[next]));
                if (_room.fill.empty())
                    Fail("fill needs colours", _text);
            }
            return;
        }
        case DoorKind::Shuffle:
            // Five words are the keyword and one colour for each door.
            if (words.size() != 5)
            {
                Fail("a shuffle needs four colours", _text);
                return;
            }
            for (std::size_t i = 0; i < 4; ++i)
                _room.layout[i] = ReadValue(words[i + 1]);
            return;
        case DoorKind::Random:
            for (; next < words.size(); ++next)
            {
                // "except" takes the word after it. As the last word it has none, so it falls
                // through to the failure.
                if (words[next] == "rainbow")
                    _room.includeRainbow = true;
                else if (words[next] == "except" && next + 1 < words.size())
                    _room.arguments.push_back(ReadValue(words[++next]));
                else
                    Fail("random doors take 'except C' and 'rainbow'", words[next]);
            }
            return;
        case DoorKind::Same:
        {
            int number = 0;
            const std::string_view text = words.size() == 2 ? words[1] : std::string_view();
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole word must be a number, and it must point to a room before this one: in
            // room 3, "same 1" and "same 2" are accepted but "same 3" is not. A missing number
            // leaves an empty text, which fails to parse.
            if (error != std::errc() || end != text.data() + text.size() || number < 1 ||
                number >= _roomNumber)
                Fail("same needs the number of an earlier room", _text);
            // Recipes count rooms from 1 and the plan from 0, so "same 1" is stored as 0.
            _room.sameRoom = number - 1;
            return;
        }
        case DoorKind::Plain:
            if (words.size() != 1)
                Fail("plain doors take nothing", _text);
            return;
        default:
            break;
        }
        const std::size_t count = ArgumentCount(_room.doors);
        // Takes no more words than the kind needs and leaves the rest for the checks below. With
        // "onlyOne a rainbow" it takes a and stops in front of "rainbow".
        for (; next < words.size() && _room.arguments.size() < count; ++next)
            _room.arguments.push_back(ReadValue(words[next]));
        if (next < words.size() && words[next] == "rainbow" &&
            (_room.doors == DoorKind::OnlyOne || _room.doors == DoorKind::AtLeastOne))
        {
            _room.includeRainbow = true;
            ++next;
        }
        // Catches both too few values and words left over.
        if (_room.arguments.size() != count || next != words.size())
            Fail("wrong door arguments", _text);
    }

    // Adds exactly one room to the plan for each recipe room, even after a mistake, so that the
    // numbers used by "same" keep matching the positions in the plan.
    void ReadRoom(const RoomRecipe& _recipe, int _roomNumber)
    {
        Room room;
        room.conditions = ReadConditions(_recipe.when);
        ReadDoors(room, _recipe.doors, _roomNumber);
        // A repeated room is the earlier room's own generator, rule and ink included, so it has no
        // place for its own.
        if (room.doors == DoorKind::Same)
        {
            if (!_recipe.rule.empty() || !_recipe.ink.empty())
                Fail("the same room takes no rule or ink", _recipe.rule);
            plan.rooms.push_back(std::move(room));
            return;
        }
        std::string_view rule = _recipe.rule;
        if (rule == "=")
        {
            room.sharesPreviousRule = true;
            // The rule and its ink are shared as a pair, so a room that writes "=" may not bring
            // an ink, and the first room has nothing to share.
            if (plan.rooms.empty() || !_recipe.ink.empty())
                Fail("'=' shares the rule and ink of a room before it", _recipe.ink);
        }
        else
        {
            if (rule.starts_with("single "))
            {
                room.singleWordRule = true;
                // Drops the 7 characters of "single " so that only the word itself is left to
                // read.
                rule.remove_prefix(7);
            }
            room.rule = ReadValues(rule);
            if (room.rule.empty() || (room.singleWordRule && room.rule.size() != 1))
                Fail("a rule needs its words", _recipe.rule);
            if (!_recipe.ink.empty())
            {
                room.ink = ReadValues(_recipe.ink);
                // A leading lie written as a literal takes no ink entry: a rule of three words
                // that starts with it needs two inks. A pick in front does not count as one, since
                // its value is not known while reading.
                const bool lie = !room.rule.empty() && room.rule.front().kind == Value::Kind::Literal &&
                                 room.rule.front().literal == Token::lie;
                if (room.ink->size() + (lie ? 1 : 0) != room.rule.size())
                    Fail("the ink needs one entry per rule word", _recipe.ink);
            }
        }
        // Plain and fixed rooms are built with finished doors, and only rooms with a door function
        // receive the regenerated flag, so here it would have no effect.
        if (room.regenerated && (room.doors == DoorKind::Plain || room.doors == DoorKind::Fixed))
            Fail("fixed doors cannot be regenerated", _recipe.doors);
        plan.rooms.push_back(std::move(room));
    }

  private:
    SequencePlan& plan;
    std::string_view id;
};

// Picks are read before rooms because the rooms' words refer to them by index. A plan is returned
// even when the recipe has mistakes; it is then marked invalid, and callers need not test for
// null.
std::shared_ptr<const SequencePlan> SequencePlan::Compile(const SequenceRecipe& _recipe)
{
    auto plan = std::make_shared<SequencePlan>();
    plan->id = std::string(_recipe.id);
    Reader reader(*plan, _recipe.id);
    for (std::string_view item : SplitWords(_recipe.picks))
        reader.ReadPick(item);
    int roomNumber = 1;
    for (const RoomRecipe& room : _recipe.rooms)
        reader.ReadRoom(room, roomNumber++);
    // Generating keeps the draws, the rooms and every word list inline, within these bounds.
    if (plan->picks.size() > MAX_PICKS || plan->rooms.size() > MAX_ROOMS)
        reader.Fail("a recipe draws at most 16 picks and adds at most 16 rooms", _recipe.id);
    // Covers the lists that go through ResolveAll into a fixed array. The fill and the settings
    // are resolved one value at a time and need no such limit.
    const auto tooLong = [](const std::vector<Value>& _values) { return _values.size() > MAX_WORDS; };
    for (const Pick& pick : plan->picks)
        if (tooLong(pick.excluded))
            reader.Fail("a pick excludes at most 16 words", pick.name);
    for (const Room& room : plan->rooms)
        if (tooLong(room.rule) || (room.ink && tooLong(*room.ink)) || tooLong(room.arguments))
            reader.Fail("a rule, an ink or the doors' arguments hold at most 16 words", _recipe.id);
    return plan;
}

// Makes all draws first and then builds the rooms in recipe order, so that every room can use any
// pick. Draws and rooms whose conditions fail are left out, which means the sequence can be
// shorter than the recipe.
std::shared_ptr<RoomSequence> SequencePlan::Generate(SeededRandomizer _randomizer) const
{
    auto sequence = std::make_shared<RoomSequence>();
    if (!isValid)
    {
        Engine::Log::Error("SequencePlan.Generate: " + id + " was written with mistakes and builds no room");
        return sequence;
    }

    Draws draws;
    // Counts the draws made, not the positions: if the second of three picks is skipped, the third
    // uses child 1 and not 2. A coin flip counts too, although it draws from the parent. The
    // number selects the child, so counting in another way would hand later picks different
    // randomizers.
    int drawn = 0;
    for (std::size_t i = 0; i < picks.size(); ++i)
    {
        const Pick& pick = picks[i];
        if (!Holds(pick.conditions, draws))
            continue;
        if (pick.kind == PickKind::CoinFlip)
            draws.values[i] = _randomizer.BoolValue() ? 1 : 0;
        else
            draws.values[i] = Draw(pick, _randomizer.CreateChild(drawn), draws);
        // Set only after the draw, and later conditions rely on it to know that the value is real.
        draws.made[i] = true;
        ++drawn;
    }

    sequence->Reserve(static_cast<int>(rooms.size()));
    // Indexed by position in the plan and not in the sequence, so a "same" room finds its original
    // even when rooms between them were skipped.
    std::array<std::shared_ptr<IRoomGenerator>, MAX_ROOMS> built;
    // The rule and ink outlive one turn of the loop: a room written with "=" takes those of the
    // last added room that wrote its own. A skipped room leaves them untouched.
    std::shared_ptr<const RoomRule> rule;
    std::optional<std::vector<Token>> ink;
    std::shared_ptr<const OmniRuleDoors> ruleDoors;
    for (std::size_t i = 0; i < rooms.size(); ++i)
    {
        const Room& room = rooms[i];
        if (!Holds(room.conditions, draws))
            continue;
        if (room.doors == DoorKind::Same)
        {
            // Adds the same generator object a second time instead of building an equal one.
            built[i] = built[static_cast<std::size_t>(room.sameRoom)];
            sequence->AddRoom(built[i]);
            continue;
        }
        // A room that shares the previous rule keeps its rule object and its ink as they are.
        if (!room.sharesPreviousRule)
        {
            const Words words = ResolveAll(room.rule, draws);
            // The single form uses the constructor for one token, the other the constructor for a
            // list, even when that list has just one word.
            rule = room.singleWordRule ? std::make_shared<const RoomRule>(words[0])
                                       : std::make_shared<const RoomRule>(words.View());
            // Cleared for each new rule, so that a room without ink does not inherit the one
            // before it.
            ink.reset();
            if (room.ink)
            {
                const Words inkWords = ResolveAll(*room.ink, draws);
                ink.emplace(inkWords.View().begin(), inkWords.View().end());
            }
        }

        const Words arguments = ResolveAll(room.arguments, draws);
        // Stays empty for plain and fixed rooms, which store their finished generator in built
        // directly; the other kinds set it for the common step after the switch.
        RoomFromFunctions::RoomDoorFunc doors;
        switch (room.doors)
        {
        case DoorKind::Plain:
        case DoorKind::Fixed:
            built[i] = std::make_shared<RoomDescription>(rule, FixedDoors(room, draws), ink);
            break;
        case DoorKind::Shuffle:
            // The four colours are settled now from this generation's draws; the helper receives
            // finished doors and returns the function the room will use.
            doors = Helpers::ShuffleDoors(FixedDoors(room, draws));
            break;
        case DoorKind::Random:
            // Without "except" there is no argument, and no value is passed in its place.
            doors = Colors::RandomDoorColors(
                arguments.Empty() ? std::nullopt : std::optional<Token>(arguments[0]), room.includeRainbow);
            break;
        case DoorKind::OnlyOne:
            doors = Colors::DoorsWithOnlyOneColorSolution(arguments[0], room.includeRainbow);
            break;
        case DoorKind::AtLeastOne:
            doors = Colors::DoorsWithAtLeastOneColorSolution(arguments[0], room.includeRainbow);
            break;
        case DoorKind::OnlyThree:
            doors = Colors::DoorsWithOnlyThreeColorSolutions(arguments[0]);
            break;
        case DoorKind::ColouredDirection:
            doors =
                Colors::DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(arguments[0], arguments[1]);
            break;
        case DoorKind::AnswerOffAxis1:
        case DoorKind::AnswerOffAxis2:
        case DoorKind::AnswerOnAxis1:
        case DoorKind::AnswerOnAxis2:
        {
            // One object holds the rule's axis and colour for both rooms that read them.
            if (!ruleDoors)
                ruleDoors = std::make_shared<const OmniRuleDoors>(arguments[0], arguments[1]);
            const bool answerOnAxis =
                room.doors == DoorKind::AnswerOnAxis1 || room.doors == DoorKind::AnswerOnAxis2;
            const bool firstRoom =
                room.doors == DoorKind::AnswerOffAxis1 || room.doors == DoorKind::AnswerOnAxis1;
            // The function shares ownership of the rule doors, because it can be called after
            // Generate has returned.
            doors = [ruleDoors, answerOnAxis, firstRoom](SeededRandomizer _doorRandomizer)
            {
                return firstRoom ? ruleDoors->FirstRoomDoors(_doorRandomizer, answerOnAxis)
                                 : ruleDoors->SecondRoomDoors(_doorRandomizer, answerOnAxis);
            };
            break;
        }
        // Repeated rooms have already been added above; the case only completes the switch.
        case DoorKind::Same:
            break;
        }
        // Null here means that the switch set a door function instead of a finished room. Such a
        // room keeps the function and shares the rule object with any "=" rooms after it.
        if (!built[i])
            built[i] = std::make_shared<RoomFromFunctions>(rule, std::move(doors), ink, room.regenerated);
        sequence->AddRoom(built[i]);
    }
    return sequence;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
