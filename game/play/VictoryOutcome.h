// What a won level brought: the record's improvements, the diamonds earned, the new record and what the
// level unlocks. Built by the play manager for the victory and gold-cube screens.
#pragma once

#include "game/levels/settings/AchievementKey.h"
#include "game/profile/LevelProgression.h"
#include "game/profile/LevelProgressionImprovements.h"

#include <cstdint>
#include <vector>

namespace Brindell::Zintar2::Definitions
{
class CollectibleDefinition;
class LevelDefinition;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::Game
{

struct VictoryOutcome
{
    // The improvement flags the profile answered for the result.
    SaveSystem::LevelProgressionImprovements improvements = SaveSystem::LevelProgressionImprovements::None;
    std::int32_t diamonds = 0;
    SaveSystem::LevelProgression progression;
    std::vector<Definitions::LevelDefinition*> unlockedLevels;
    std::vector<Definitions::CollectibleDefinition*> unlockedCollectibles;
    std::vector<App::AchievementKey> unlockedAchievements;

    // The victory changed something in the level's record.
    bool HasImproved() const { return improvements != SaveSystem::LevelProgressionImprovements::None; }
};

} // namespace Brindell::Zintar2::Game
