// The four lines of the menu's contextual label, as flags.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::FrontEnd
{

enum class Label : std::int32_t
{
    none = 0,
    listName = 1,
    listTitle = 2,
    itemNumber = 4,
    itemTitle = 8,
    all = -1,
};

constexpr Label operator|(Label _a, Label _b)
{
    return static_cast<Label>(static_cast<std::int32_t>(_a) | static_cast<std::int32_t>(_b));
}

constexpr bool HasLine(Label _label, Label _line)
{
    return (static_cast<std::int32_t>(_label) & static_cast<std::int32_t>(_line)) != 0;
}

} // namespace Brindell::Zintar2::FrontEnd
