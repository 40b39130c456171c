// One track's row of the statistics screen: its stars, gold cubes, deaths, mean reaction time and the
// diamonds still to win there, from the live profile.
#pragma once

#include "game/frontend/stats/PlayerStatsDoubleCounter.h"
#include "game/frontend/stats/PlayerStatsRingCounter.h"
#include "game/frontend/stats/PlayerStatsSimpleCounter.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsTrackRow : public Engine::Component
{
  public:
    // The track's game id.
    std::string trackId;
    Engine::UI::Label* titleText = nullptr;
    // Its key is authored; the row sets its "COUNT".
    Internationalization::UITranslate* stillDiamondsText = nullptr;
    PlayerStatsRingCounter* collectedStarsCounter = nullptr;
    PlayerStatsDoubleCounter* earnedGoldCounter = nullptr;
    PlayerStatsSimpleCounter* deathCounter = nullptr;
    // Milliseconds.
    PlayerStatsSimpleCounter* averageReactionTimeCounter = nullptr;

    // Fills the row; an unknown track leaves it as it is (logged).
    void RefreshStats();

  protected:
    void Start() override;
};

} // namespace Brindell::Zintar2::PlayerStats
