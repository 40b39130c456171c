// Static access to the configuration and its lookups: by database and definition id, and by tag
// filter or named filter with a seeded randomizer (the randomizer is always a copy: the caller's
// does not move). The configuration is loaded on first use from the resource "Configuration".
//
// A definition class is declared with its stored fields and registered under its record's class
// name before the configuration loads:
//
//     class LevelDefinition : public GenericDefinition
//     {
//     public:
//         void Transfer(Engine::AssetFields& _fields) { GenericDefinition::Transfer(_fields);
//         _fields.Field("roomCount", roomCount); } int roomCount = 0;
//     };
//     class LevelDatabase : public GenericDatabase<LevelDefinition> {};
//     Engine::AssetTypeRegistry::Register<LevelDefinition>("LevelDefinition");
//     Engine::AssetTypeRegistry::Register<LevelDatabase>("LevelDatabase");
//
// and found with GameConfig::GetDefinitionFromId<LevelDefinition>("_levels", "level_01").
#pragma once

#include "brindell/Collections/Runtime/Definitions/Configuration.h"
#include "brindell/Collections/Runtime/Definitions/DefinitionDatabase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Collections::Definitions
{

using DatabaseName = std::optional<std::string_view>;

class GameConfig
{
  public:
    static constexpr std::string_view PRODUCTION_CONFIG_FILENAME = "Configuration";

    // The cached configuration; while it cannot be loaded, every access tries again.
    static Configuration* ProdConfiguration();
    static DefinitionDatabase* ProdDefinitions();
    static DefinitionDatabase* Definitions() { return ProdDefinitions(); }
    // Forgets the cached configuration, for a content folder that changed.
    static void Reset();

    // The database under the name when it is a U; the first U in order when the name is absent.
    template <class U> static U* GetDatabaseNullAllowed(DatabaseName _dbName = std::nullopt)
    {
        DefinitionDatabase* definitions = ProdDefinitions();
        if (definitions == nullptr)
            return nullptr;
        std::optional<std::string> name;
        if (_dbName)
            name = std::string(*_dbName);
        else
            name = definitions->FindFirstDatabaseKey<U>();
        if (!name)
            return nullptr;
        return definitions->GetDatabase<U>(*name);
    }
    template <class U> static U* GetDatabase(DatabaseName _dbName = std::nullopt)
    {
        return GetDatabaseNullAllowed<U>(_dbName);
    }
    template <class U> static U* GetFirstDatabase() { return GetDatabaseNullAllowed<U>(std::nullopt); }
    template <class U> static std::optional<std::string> GetFirstDatabaseId()
    {
        DefinitionDatabase* definitions = ProdDefinitions();
        return definitions == nullptr ? std::nullopt : definitions->FindFirstDatabaseKey<U>();
    }

    static bool DefinitionExists(DatabaseName _dbName, std::optional<std::string_view> _key)
    {
        GenericDatabase<>* database = GetDatabase<GenericDatabase<>>(_dbName);
        return database != nullptr && database->IdExists(_key);
    }
    // U must be exactly the database's element type.
    template <class U>
    static U* GetDefinitionFromId(DatabaseName _dbName, std::optional<std::string_view> _key)
    {
        GenericDatabase<U>* database = GetDatabase<GenericDatabase<U>>(_dbName);
        if (database == nullptr || !_key)
            return nullptr;
        return (*database)[*_key];
    }

    template <class U>
    static U* GetDefinitionFromFilter(DatabaseName _dbName, TagFilter* _filter, SeededRandomizer _randomizer)
    {
        GenericDatabase<U>* database = GetDatabase<GenericDatabase<U>>(_dbName);
        return database == nullptr ? nullptr : database->GetDefinitionFromFilter(_randomizer, _filter);
    }
    // A filter text is parsed anew; one that does not parse is logged and draws nothing.
    template <class U>
    static U* GetDefinitionFromFilter(DatabaseName _dbName, std::string_view _filter,
                                      SeededRandomizer _randomizer)
    {
        const auto filter = Tags::TagFilterParser::Parse(_filter);
        return GetDefinitionFromFilter<U>(_dbName, filter.get(), _randomizer);
    }
    template <class U>
    static U* GetDefinitionFromFilterId(DatabaseName _dbName, const std::string& _filterKey,
                                        SeededRandomizer _randomizer)
    {
        GenericDatabase<U>* database = GetDatabase<GenericDatabase<U>>(_dbName);
        return database == nullptr ? nullptr : database->GetDefinitionFromFilterId(_randomizer, _filterKey);
    }
    // Appends the accepted definitions that are V; a missing database adds nothing.
    template <class U, class V = U>
    static void FillWithDefinitionsFromFilter(DatabaseName _dbName, std::vector<V*>& _list,
                                              TagFilter* _filter)
    {
        if (GenericDatabase<U>* database = GetDatabase<GenericDatabase<U>>(_dbName))
            database->template FillWithDefinitionsFromFilter<V>(_list, _filter);
    }
    template <class U, class V = U>
    static void FillWithDefinitionsFromFilter(DatabaseName _dbName, std::vector<V*>& _list,
                                              std::string_view _filter)
    {
        const auto filter = Tags::TagFilterParser::Parse(_filter);
        FillWithDefinitionsFromFilter<U, V>(_dbName, _list, filter.get());
    }
};

// The configuration as the game's own configuration class; null when the loaded one is not a T.
template <class T> class GameConfigOf : public GameConfig
{
  public:
    static T* Configuration() { return dynamic_cast<T*>(ProdConfiguration()); }
};

template <class T> GenericDatabase<>* GenericDatabase<T>::SerializedDefinition::Database() const
{
    if (databaseKey.empty())
        return nullptr;
    return GameConfig::GetDatabase<GenericDatabase<>>(databaseKey);
}

} // namespace Brindell::Collections::Definitions
