// A panel of the menu and the sections in which it shows.
#pragma once

#include "game/frontend/Section.h"

#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl;

struct SectionControlLink
{
    std::vector<Section> section;
    MovableControl* control = nullptr;
};

} // namespace Brindell::Zintar2::FrontEnd
