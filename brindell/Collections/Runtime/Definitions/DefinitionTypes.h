// Registers the library's own content classes with the asset store; the configuration's first load
// does it, and a game registers its own definition classes before that.
#pragma once

namespace Brindell::Collections::Definitions
{

struct DefinitionTypes
{
    // Configuration, DefinitionDatabase, TagFilterDefinition, TagFilterDatabase, PrefabDefinition,
    // PrefabDatabase; safe to call again.
    static void RegisterBuiltins();
};

} // namespace Brindell::Collections::Definitions
