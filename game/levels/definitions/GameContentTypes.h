// Registers the game's content classes with the asset store, before the configuration first loads.
#pragma once

namespace Brindell::Zintar2::Definitions
{

struct GameContentTypes
{
    // The library's own classes too; safe to call again.
    static void RegisterAll();
    // Time attack, hardening and survival, which no shipped level plays yet: the content check would
    // report them as unused. Fold them into RegisterAll once content plays them.
    static void RegisterSectionAndTrackTimeModifiers();
};

} // namespace Brindell::Zintar2::Definitions
