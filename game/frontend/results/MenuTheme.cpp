/*
 * Asks the plugged-in source for the theme first, and MaingroundManager only when none is set.
 */
#include "game/frontend/results/MenuTheme.h"

#include "game/frontend/MaingroundManager.h"

namespace Brindell::Zintar2::FrontEnd
{

const Definitions::ThemeDefinition* MenuTheme::Current()
{
    return source ? source() : MaingroundManager::currentTheme;
}

} // namespace Brindell::Zintar2::FrontEnd
