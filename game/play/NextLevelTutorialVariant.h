// How much the tutorial helps in the next level; read as a tunable parameter.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"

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

ZT_ENUM_NAMES(Brindell::Zintar2::Game::NextLevelTutorialVariant,
              {Brindell::Zintar2::Game::NextLevelTutorialVariant::NoAssistance, "NoAssistance"},
              {Brindell::Zintar2::Game::NextLevelTutorialVariant::FullAssistance, "FullAssistance"},
              {Brindell::Zintar2::Game::NextLevelTutorialVariant::IndicatorsOnly, "IndicatorsOnly"});
