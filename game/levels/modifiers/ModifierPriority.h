// How strongly a level modifier claims a capability slot; the play manager compares these.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Levels::Modifiers
{

enum class ModifierPriority : std::int32_t
{
    lowest = -3,
    lower = -2,
    low = -1,
    normal = 0,
    high = 1,
    higher = 2,
    highest = 3,
};

} // namespace Brindell::Zintar2::Levels::Modifiers
