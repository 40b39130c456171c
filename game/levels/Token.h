// The words of the rule language, which also name door colours: white is a plain door, transparent a
// missing one and rainbow a door of every colour. The values are stored in content and never change.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Levels::Generation
{

// `not`, `or` and `and` are reserved words in C++: those members carry a trailing underscore, and their
// names in the token table (and in every text) stay "not", "or" and "and".
enum class Token : std::int32_t
{
    up = 0,
    right = 1,
    down = 2,
    left = 3,
    nothing = 4,
    horizontal = 17,
    vertical = 18,
    red = 5,
    blue = 6,
    yellow = 7,
    green = 8,
    white = 9,
    rainbow = 16,
    transparent = 10,
    not_ = 11,
    or_ = 12,
    and_ = 13,
    then = 14,
    lie = 15,
};

} // namespace Brindell::Zintar2::Levels::Generation
