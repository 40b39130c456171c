// One twist as the player is told of it: its id, its picture, its translated name and explanation.
#pragma once

#include <string>

namespace Brindell::Zintar2::Game
{

struct ModifierTutorialData
{
    std::string modifierId;
    std::string sprite;
    std::string title;
    std::string description;
};

} // namespace Brindell::Zintar2::Game
