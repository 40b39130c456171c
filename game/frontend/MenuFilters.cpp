/*
 * Answers small lookups from the global settings and from a definition's concrete type. The
 * functions keep no state and read the settings anew on each call, so a changed configuration
 * shows in the next result. Missing settings are tolerated: each lookup that needs them has a
 * fallback value.
 */
#include "game/frontend/MenuFilters.h"

#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"

namespace Brindell::Zintar2::FrontEnd
{

std::string MenuFilters::ClassicTrackVariantClause()
{
    // Without settings the clause is built for the variant "reference".
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    return Definitions::ZT2GenericDefinition::PrepareFilterWithVariant(
        "", settings != nullptr ? settings->CurrentClassicTrackVariantID() : std::string("reference"));
}

std::string MenuFilters::I18nKeyOf(const Collections::Definitions::GenericDefinition* _definition)
{
    // The kind is found by trying one cast after another. A null definition fails each cast, so it
    // ends in the empty string like an unknown kind.
    if (const auto* level = dynamic_cast<const Definitions::LevelDefinition*>(_definition))
        return level->I18nKey();
    if (const auto* world = dynamic_cast<const Definitions::WorldDefinition*>(_definition))
        return world->I18nKey();
    if (const auto* track = dynamic_cast<const Definitions::TrackDefinition*>(_definition))
        return track->I18nKey();
    if (const auto* collection = dynamic_cast<const Definitions::CollectionDefinition*>(_definition))
        return collection->I18nKey();
    if (const auto* collectible = dynamic_cast<const Definitions::CollectibleDefinition*>(_definition))
        return collectible->I18nKey();
    return {};
}

std::string MenuFilters::SettingsSprite(std::string_view _id)
{
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    if (settings != nullptr)
        if (const std::string* sprite = settings->GetSprite(_id))
            return *sprite;
    // Also reached when the settings exist but hold no sprite for the id, so the caller gets the
    // id back instead of an empty name.
    return std::string(_id);
}

} // namespace Brindell::Zintar2::FrontEnd
