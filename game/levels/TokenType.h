// The kind of a rule word: what judging does with it.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Levels::Generation
{

enum class TokenType : std::int32_t
{
    direction = 0,
    color = 1,
    negation = 2,
    logical = 3,
    then = 4,
    lie = 5,
};

} // namespace Brindell::Zintar2::Levels::Generation
