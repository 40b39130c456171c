/*
 * Maps a section to a fixed string. A value outside the enumerators passes the switch and gives
 * "?", so callers never receive null.
 */
#include "game/frontend/SectionExtensions.h"

namespace Brindell::Zintar2::FrontEnd
{

const char* SectionExtensions::ExName(Section _section)
{
    switch (_section)
    {
    case Section::levels:
        return "levels";
    case Section::collections:
        return "collections";
    case Section::daily:
        return "daily";
    case Section::multiplayer:
        return "multiplayer";
    case Section::landing:
        return "landing";
    case Section::game:
        return "game";
    }
    return "?";
}

} // namespace Brindell::Zintar2::FrontEnd
