// The kinds of button a themed button takes its colours from; each names a group of a theme's colours
// (the main button's, the daily button's ...).
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Definitions
{

enum class ThemedButtonType : std::int32_t
{
    main = 0,
    transparent = 1,
    plain = 2,
    daily = 3,
    subsection = 4,
};

} // namespace Brindell::Zintar2::Definitions
