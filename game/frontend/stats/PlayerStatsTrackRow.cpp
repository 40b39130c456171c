// A track's figures summed over its worlds.
#include "game/frontend/stats/PlayerStatsTrackRow.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/profile/TrackLookup.h"

#include <cmath>

namespace Brindell::Zintar2::PlayerStats
{

// Sums one track's worlds into the counters of its row. RefreshStats finds the track by its id,
// adds up the figures of its worlds and hands the totals to whichever counters are set; Start only
// switches the gold counter's object on.
void PlayerStatsTrackRow::Start()
{
    if (earnedGoldCounter != nullptr)
        earnedGoldCounter->GetGameObject().SetActive(true);
}

void PlayerStatsTrackRow::RefreshStats()
{
    const Definitions::TrackDefinition* track = SaveSystem::TrackLookup::ByGameId(trackId);
    if (track == nullptr)
    {
        Engine::Log::Warning("Zintar 2 => The statistics row names the unknown track \"" + trackId + "\".");
        return;
    }
    if (titleText != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(
            *titleText, Internationalization::I18n::Tr(track->I18nKey()));
    // The sums are local and start at zero, so a repeated refresh replaces the row's figures
    // instead of adding to them.
    int collectedStars = 0, totalStars = 0, collectedGold = 0, totalGold = 0;
    int collectedDiamonds = 0, totalDiamonds = 0, deaths = 0;
    SaveSystem::AverageReactionTimeData average;
    for (const Definitions::WorldDefinition* world : track->WorldDefinitions())
    {
        // A null entry in the world list adds nothing and does not stop the sum.
        if (world == nullptr)
            continue;
        collectedStars += world->CollectedStars();
        totalStars += world->TotalStars();
        collectedGold += world->CollectedGoldCubes();
        totalGold += world->TotalGoldCubes();
        collectedDiamonds += world->CollectedDiamonds();
        totalDiamonds += world->TotalCollectableDiamonds();
        deaths += world->DeathCount();
        average.AggregateWithOther(world->AverageReactionTime());
    }
    // The count is what remains: 12 collectable diamonds with 5 collected give 7.
    if (stillDiamondsText != nullptr)
        stillDiamondsText->UpdateWithValues({"COUNT", std::to_string(totalDiamonds - collectedDiamonds)});
    if (collectedStarsCounter != nullptr)
        collectedStarsCounter->RefreshStats(collectedStars, totalStars);
    if (earnedGoldCounter != nullptr)
        earnedGoldCounter->RefreshStats(collectedGold, totalGold);
    if (deathCounter != nullptr)
        deathCounter->RefreshStats(deaths);
    // A base count of 0 means there is no average, so the counter gets no value rather than a time
    // of 0. Seconds become whole milliseconds, rounded up: 0.4123 s shows as 413.
    if (averageReactionTimeCounter != nullptr)
        averageReactionTimeCounter->RefreshStats(
            average.baseCount > 0 ? std::optional(static_cast<int>(std::ceil(average.seconds * 1000.0f)))
                                  : std::nullopt);
}

} // namespace Brindell::Zintar2::PlayerStats
