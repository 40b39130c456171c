// The four moods of the mixer; each is a snapshot of the main mixer ("MenuAmbiance" ...).
#pragma once

namespace Brindell::Zintar2::App
{

enum class Ambiance
{
    Menu = 0,
    Settings = 1,
    Game = 2,
    Rewind = 3,
};

} // namespace Brindell::Zintar2::App
