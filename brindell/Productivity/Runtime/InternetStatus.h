// What the last reachability check found; stored by value.
#pragma once

#include <cstdint>

namespace Brindell::Productivity
{

enum class InternetStatus : std::int32_t
{
    Undefined = 0,
    Reachable = 1,
    Unreachable = 2,
};

enum class InternetCheckerRegion : std::int32_t
{
    Global = 0,
    China = 1,
};

} // namespace Brindell::Productivity
