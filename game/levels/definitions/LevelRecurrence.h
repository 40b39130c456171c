// How often a new level is generated from one authored recurrent level; stored by value.
#pragma once

#include <cstdint>
#include <string_view>

namespace Brindell::Zintar2::Definitions
{

enum class LevelRecurrence : std::int32_t
{
    none = 0,
    daily = 1,
    weekly = 2,
    monthly = 3,
};

inline std::string_view ExGetName(LevelRecurrence _recurrence)
{
    switch (_recurrence)
    {
    case LevelRecurrence::none:
        return "none";
    case LevelRecurrence::daily:
        return "daily";
    case LevelRecurrence::weekly:
        return "weekly";
    case LevelRecurrence::monthly:
        return "monthly";
    }
    return "unknown";
}

} // namespace Brindell::Zintar2::Definitions
