// Where a player stands in the first-run tutorial; held for the run only, never saved.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Tutorial
{

enum class TutorialPhase : std::int32_t
{
    InTutorial = 0,
    // The level chosen in the menu, played right after the tutorial level.
    PostTutorialLevel = 1,
    AfterTutorial = 2,
};

} // namespace Brindell::Zintar2::Tutorial
