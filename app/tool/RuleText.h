// Reading and writing rule words for the tool's rule commands: tokens by their names, comma lists,
// answer lists and 32-bit numbers, each refused with a message that names the bad input.
#pragma once

#include "game/levels/RoomDescription.h"
#include "game/levels/Token.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Zintar2Tool::RuleText
{

using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::Token;

// Words separated by _separator (blanks collapse when it is ' '); an empty or doubled item is refused.
std::optional<std::vector<Token>> ParseTokens(std::string_view _text, char _separator, std::string_view _what,
                                              std::ostream& _err);
std::optional<int> ParseInt32(std::string_view _flag, const std::string& _text, std::ostream& _err);

std::string Join(const std::vector<Token>& _tokens, std::string_view _separator);
// "-" for an empty list.
std::string AnswerList(const std::vector<Token>& _tokens);
// The rule's words as a list would give them: "lie" first for a lie.
std::string RuleWords(const RoomDescription& _room);
std::string Doors(const RoomDescription& _room);
// Seconds with three decimals.
std::string Seconds(float _seconds);

} // namespace Zintar2Tool::RuleText
