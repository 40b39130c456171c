// Which colours of the theme a themed button takes: the kinds the themes define.
#pragma once

#include "game/levels/definitions/ThemedButtonType.h"

namespace Brindell::Zintar2::FrontEnd
{

using ThemedButtonType = Definitions::ThemedButtonType;

} // namespace Brindell::Zintar2::FrontEnd
