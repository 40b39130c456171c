// Registers the game's content classes with the asset store, before the configuration first loads.
#pragma once

namespace Brindell::Zintar2::Definitions
{

struct GameContentTypes
{
    // The library's own classes too; safe to call again.
    static void RegisterAll();
};

} // namespace Brindell::Zintar2::Definitions
