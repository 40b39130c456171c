// One achievement: its id on each store's achievement service, whether the store hides it until it is
// unlocked, points of its own, and authored links to other achievements (kept, not acted upon).
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindell::Social
{

class AchievementDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    struct OverriddingPoints
    {
        bool overridding = false;
        int points = 0;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("overridding", overridding);
            _fields.Field("points", points);
        }
    };

    std::string SteamID;
    std::string GOGID;
    std::string EpicID;
    std::string IOSID;
    std::string GPGID;
    bool IsHidden = false;
    OverriddingPoints isOverriddingPoints;
    // Ids of achievements of the same database.
    std::vector<std::string> achievementsPredconditionToUnlock;
    std::vector<std::string> achievementsOfferedIfUnlocked;

    std::optional<int> Points() const;
    std::string I18nKey() const { return "achievement." + Id() + ".name"; }
    std::string DescriptionI18nKey() const { return "achievement." + Id() + ".description"; }
    bool HasPreconditionsToUnlock() const { return !achievementsPredconditionToUnlock.empty(); }
    bool HasOfferedAchievements() const { return !achievementsOfferedIfUnlocked.empty(); }

    // Authoring helpers: that store's id becomes the definition's own id.
    void UpdateSteamIdWithDefinitionId() { SteamID = Id(); }
    void UpdateGOGIdWithDefinitionId() { GOGID = Id(); }
    void UpdateEpicIdWithDefinitionId() { EpicID = Id(); }
    void UpdateIOSIdWithDefinitionId() { IOSID = Id(); }

    void Transfer(Engine::AssetFields& _fields);
};

} // namespace Brindell::Social
