// The track look-up of the profile's counts and the statistics rows.
#include "game/profile/TrackLookup.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"

namespace Brindell::Zintar2::SaveSystem
{

Definitions::TrackDefinition* TrackLookup::ByGameId(const std::string& _trackGameId)
{
    std::string filterText = "gameId=" + _trackGameId;
    // Only the classic track's filter is rewritten, to select the variant the settings choose.
    // Without loaded settings the plain "gameId=ClassicTrack" filter is used instead.
    if (_trackGameId == CLASSIC_TRACK_ID)
        if (const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration())
            filterText = settings->PrepareFilterWithClassicTrackVariantID(filterText);
    // The parsed filter is held here because the search below receives only a raw pointer to it;
    // it must live until that call returns.
    const auto filter = Collections::Tags::TagFilterParser::Parse(filterText);
    return Settings::GlobalSettings::GetFirstDefinitionFromFilter<Definitions::TrackDefinition>(
        Definitions::DatabaseIds::TRACKS, filter.get());
}

} // namespace Brindell::Zintar2::SaveSystem
