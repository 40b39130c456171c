// The player profile record: for now the progress that content definitions read (unlocked levels,
// progress per level, masked tutorials); saving and the rest of the profile build on it.
#pragma once

#include "game/profile/LevelProgression.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Brindell::Zintar2::SaveSystem
{

class PlayerState
{
  public:
    // Unlocked and not yet played, or played (a progress record exists).
    bool IsLevelUnlocked(const std::string& _levelGameId) const
    {
        return unlockedLevels.contains(_levelGameId) || progressions.contains(_levelGameId);
    }
    bool TryGetProgressionForLevel(const std::string& _levelGameId, LevelProgression& _progression) const
    {
        const auto found = progressions.find(_levelGameId);
        if (found == progressions.end())
            return false;
        _progression = found->second;
        return true;
    }
    bool HasTutorialBeenMasked(const std::string& _tutorialId) const
    {
        return maskedTutorials && maskedTutorials->contains(_tutorialId);
    }

    std::set<std::string> unlockedLevels;
    std::map<std::string, LevelProgression> progressions;
    std::optional<std::set<std::string>> maskedTutorials;
};

} // namespace Brindell::Zintar2::SaveSystem
