// The named colours of the interface.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Settings
{

enum class ColorName : std::int32_t
{
    PrimaryBlack = 0,
    PrimaryWhite = 1,
    Primary = 2,
    Secondary = 3,
    DailyOrange = 4,
    DarkGrey = 5,
};

} // namespace Brindell::Zintar2::Settings
