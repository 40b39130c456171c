// The places of the main menu: the camera travels from one to another.
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

enum class Section
{
    levels = 0,
    collections = 1,
    daily = 2,
    multiplayer = 3,
    landing = 4,
    game = 5,
};

} // namespace Brindell::Zintar2::FrontEnd
