// Which colours of the theme a themed button takes.
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

enum class ThemedButtonType
{
    main = 0,
    transparent = 1,
    plain = 2,
    daily = 3,
    subsection = 4,
};

} // namespace Brindell::Zintar2::FrontEnd
