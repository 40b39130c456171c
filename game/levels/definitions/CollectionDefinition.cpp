// Collections and the count of collectibles on sale.
#include "game/levels/definitions/CollectionDefinition.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "game/levels/definitions/CollectibleDatabase.h"
#include "game/levels/definitions/CollectibleTypeExtensions.h"
#include "game/levels/definitions/ContentFields.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

using Collections::Definitions::GameConfig;

// Resolves what a collection refers to by tag or id: its collectibles through a type filter and
// its theme through the theme database. Both are looked up on first use and kept in the
// definition, so the databases must be available by then. The count of collectibles tagged
// "status=ok" is instead filtered anew at each call and is 0 when the database is not there.
int CollectibleDatabase::TotatCollectibleCount()
{
    const auto* database = GameConfig::GetDatabase<CollectibleDatabase>(DatabaseIds::COLLECTIBLES);
    if (database == nullptr)
        return 0;
    Collections::Pooling::PoolList<std::string>::Lease ids;
    const std::unique_ptr<Collections::Tags::TagFilter> filter =
        Collections::Tags::TagFilterParser::Parse("status=ok");
    database->FillWithDefinitionIdsFromFilter(*ids, filter.get());
    return static_cast<int>(ids->size());
}

const std::vector<CollectibleDefinition*>& CollectionDefinition::CollectibleDefinitions() const
{
    // Emptiness is the only mark of "not filled yet", so a collection without matching
    // collectibles runs the filter again at each call. The reference returned is to the member
    // itself, not to a copy.
    if (collectibleDefinitions.empty())
        Fill();
    return collectibleDefinitions;
}

void CollectionDefinition::Fill() const
{
    // The same "type=" spelling that CollectibleDefinition tags with, so a collection of cubes
    // asks for "type=Cube". The assignment replaces the former list, so a repeated Fill does not
    // double it.
    collectibleDefinitions = FillOrderedFromFilter<CollectibleDefinition>(
        DatabaseIds::COLLECTIBLES,
        "type=" + std::string(CollectibleTypeExtensions::ExGetName(collectibleType).value_or("")));
}

Engine::GameObject* CollectionDefinition::InstantiateCollection(Engine::Transform& _parent) const
{
    return ViewTemplates<CollectionDefinition>::Instantiate(*this, collectionPrefab, _parent);
}

void CollectionDefinition::SetThemeId(std::string _themeId)
{
    themeId = std::move(_themeId);
    // Drops the theme found for the former id; otherwise Theme would go on answering it.
    theme = nullptr;
}

const ThemeDefinition* CollectionDefinition::Theme() const
{
    // A lookup that finds nothing leaves null, so it is tried again at the next call instead of
    // being remembered as missing.
    if (theme == nullptr)
        theme = GameConfig::GetDefinitionFromId<ThemeDefinition>(DatabaseIds::THEMES, themeId);
    return theme;
}

void CollectionDefinition::Transfer(Engine::AssetFields& _fields)
{
    ZT2GenericDefinition::Transfer(_fields);
    _fields.Field("collectibleType", collectibleType);
    _fields.Field("index", index);
    _fields.Field("icon", icon);
    ContentFields::Vector3(_fields, "collectibleSpacing", collectibleSpacing);
    _fields.Field("collectionPrefab", collectionPrefab);
    // This key starts with a capital, unlike its member and the other keys here; the spelling
    // belongs to the stored data, so it must not be aligned with the member's name.
    _fields.Field("ThemeId", themeId);
    _fields.Field("backgroundGradient", backgroundGradient);
    ContentFields::Color(_fields, "veilColor", veilColor);
    ContentFields::Color(_fields, "particleColor", particleColor);
    ContentFields::Color(_fields, "buttonColor", buttonColor);
    ContentFields::Color(_fields, "textColor", textColor);
}

} // namespace Brindell::Zintar2::Definitions
