// The one registry of record classes, created on first use so that registration order does not matter.
#include "engine/assets/AssetTypeRegistry.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

#include <map>
#include <unordered_map>

namespace Engine
{
namespace
{
struct Tables
{
    // The transparent comparator lets Find look up a string_view without building a string.
    std::map<std::string, AssetTypeRegistry::Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};

Tables& MakeTables()
{
    static Tables tables;
    return tables;
}

// Every lookup comes through here, so the built-in class is in place before the first search.
// Register ends in Add, which runs while builtIns is still being initialised; Add therefore takes
// MakeTables, since calling this function again from there would re-enter that initialisation.
Tables& GetTables()
{
    static const bool builtIns = []
    {
        AssetTypeRegistry::Register<TextAsset>("TextAsset");
        return true;
    }();
    (void)builtIns;
    return MakeTables();
}
} // namespace

void AssetTypeRegistry::Add(Entry _entry, std::type_index _type)
{
    Tables& tables = MakeTables();
    // Copied before _entry is moved from, because both tables still need the name.
    const std::string name = _entry.className;
    if (tables.byName.contains(name))
        Log::Warning("asset class '" + name + "' registered twice; the last registration holds");
    tables.byName.insert_or_assign(name, std::move(_entry));
    // A type registered under two names is found by either name, but FindByType gives the last
    // one.
    tables.nameByType.insert_or_assign(_type, name);
}

const AssetTypeRegistry::Entry* AssetTypeRegistry::Find(std::string_view _className)
{
    Tables& tables = GetTables();
    const auto found = tables.byName.find(_className);
    return found != tables.byName.end() ? &found->second : nullptr;
}

const AssetTypeRegistry::Entry* AssetTypeRegistry::FindByType(std::type_index _type)
{
    Tables& tables = GetTables();
    const auto found = tables.nameByType.find(_type);
    return found != tables.nameByType.end() ? Find(found->second) : nullptr;
}

} // namespace Engine
