// What a section is: the two level carousels share most of their handling.
#pragma once

#include "game/frontend/Section.h"

namespace Brindell::Zintar2::FrontEnd
{

class SectionExtensions
{
  public:
    SectionExtensions() = delete;

    static constexpr bool ExIsLevelSection(Section _section)
    {
        return _section == Section::levels || _section == Section::daily;
    }
    // The section's name as logs and the developer tools print it.
    static const char* ExName(Section _section);
};

} // namespace Brindell::Zintar2::FrontEnd
