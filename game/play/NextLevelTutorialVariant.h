// How much the tutorial helps in the next level; read as a tunable parameter.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Game
{

enum class NextLevelTutorialVariant : std::int32_t
{
    NoAssistance = 0,
    FullAssistance = 1,
    IndicatorsOnly = 2,
};

} // namespace Brindell::Zintar2::Game
