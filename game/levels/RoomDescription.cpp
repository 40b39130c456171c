// Judging, answers and timing of one room.
#include "game/levels/RoomDescription.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Generation
{
namespace
{
// Fixes the order of the solution and wrong-answer lists.
constexpr std::array<Token, 4> ANSWER_ORDER = {Token::left, Token::right, Token::up, Token::down};
}

RoomDescription::RoomDescription(std::span<const Token> _tokensRule)
    : RoomDescription(std::make_shared<const RoomRule>(_tokensRule))
{
}

// A null rule becomes an empty one, so the other methods can read the rule without testing it.
RoomDescription::RoomDescription(std::shared_ptr<const RoomRule> _rule, std::optional<DoorColors> _doorColors,
                                 std::optional<std::vector<Token>> _tokenColors)
    : rule(_rule ? std::move(_rule) : std::make_shared<const RoomRule>(std::span<const Token>())),
      doorColors(_doorColors.value_or(DoorColors(Token::white)))
{
    // The default ink is computed from the rule, so this must follow the initialisers. Validate
    // then checks that given ink has one entry per rule word.
    tokenColors = _tokenColors ? std::move(*_tokenColors) : DefaultTokenColors();
    Validate();
}

RoomDescription::RoomDescription(std::optional<std::vector<Token>> _tokenColors,
                                 std::span<const Token> _tokensRule)
    : RoomDescription(std::make_shared<const RoomRule>(_tokensRule), std::nullopt, std::move(_tokenColors))
{
}

std::vector<Token> RoomDescription::DefaultTokenColors() const
{
    std::vector<Token> colors(static_cast<std::size_t>(rule->TokenCount()), Token::up);
    // A colour word is inked in its own colour, and the other words keep the value they were
    // filled with.
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (TokenExtensions::ExGetTokenType(rule->Tokens()[i]) == TokenType::color)
            colors[i] = rule->Tokens()[i];
    return colors;
}

void RoomDescription::Validate() const
{
    DebugTools::Assert::IsEqualTo(rule->TokenCount(), static_cast<int>(tokenColors.size()),
                                  "There should be as many rule tokens as color tokens");
}

bool RoomDescription::IsValid(Token _direction) const
{
    if (rule->IsGood(_direction, GetColorForDirection(_direction)))
        return true;
    // Waiting is also right when no door obeys, even if the rule itself does not accept it.
    return _direction == Token::nothing && IsImpossible();
}

bool RoomDescription::IsImpossible() const
{
    if (!impossible)
    {
        // Starts from impossible and stops at the first door that obeys. The result is kept, which
        // holds only while the rule and doors never change.
        impossible = true;
        for (Token direction : TokenExtensions::cardinalDirections)
            if (IsGood(direction))
            {
                impossible = false;
                break;
            }
    }
    return *impossible;
}

std::vector<Token> RoomDescription::GetSolutionDirections() const
{
    std::vector<Token> solutions;
    for (Token direction : ANSWER_ORDER)
        if (IsGood(direction))
            solutions.push_back(direction);
    // The list is never empty. Waiting is named only when no door obeys, so a rule that accepts
    // both lists just its doors.
    if (solutions.empty())
        solutions.push_back(Token::nothing);
    return solutions;
}

std::vector<Token> RoomDescription::GetWrongDirections() const
{
    std::vector<Token> wrong;
    for (Token direction : ANSWER_ORDER)
        if (!IsGood(direction))
            wrong.push_back(direction);
    if (!IsGood(Token::nothing))
        wrong.push_back(Token::nothing);
    return wrong;
}

float RoomDescription::GetRoomTime(float _timeFactor) const
{
    float time = INITIAL_ROOM_TIME;
    int negations = 0;
    for (Token token : rule->Tokens())
    {
        time = time + TokenExtensions::ExGetTokenTime(token);
        if (token == Token::not_)
            ++negations;
    }
    if (rule->IsALie())
        time = time + LIE_TIME;
    // The first negation costs only its word's own time, and each further one adds 0.05: three add
    // 0.1.
    const float extraNegations =
        negations >= 2 ? static_cast<float>(negations - 1) * ADDITIONAL_NOT_TIME : 0.0f;
    time = extraNegations + time;
    if (IsImpossible())
        time = time + IMPOSSIBLE_TIME;
    time = time * _timeFactor;
    // The bare nothing room has a fixed time. It replaces the whole sum, so the time factor does
    // not shorten or lengthen it.
    if (rule->TokenCount() == 1 && rule->Tokens()[0] == Token::nothing)
        return NOTHING_TIME;
    return time;
}

bool RoomDescription::HasTransparentToken() const
{
    for (Token ink : tokenColors)
        if (ink == Token::transparent)
            return true;
    return false;
}

std::shared_ptr<const RoomDescription> RoomDescription::Self()
{
    // The lock fails when no shared pointer owns the room, for example one on the stack.
    if (auto self = weak_from_this().lock())
        return self;
    // A room held outside a shared pointer still answers, with an equal copy.
    return std::make_shared<const RoomDescription>(*this);
}

std::shared_ptr<const RoomDescription> RoomDescription::GetRoom(Maths::Randomization::SeededRandomizer)
{
    return Self();
}

std::shared_ptr<const RoomDescription> RoomDescription::GetFutureRoom(Maths::Randomization::SeededRandomizer)
{
    // Ignoring the randomizer makes the room judged ahead and the room played the same object.
    return Self();
}

} // namespace Brindell::Zintar2::Levels::Generation
