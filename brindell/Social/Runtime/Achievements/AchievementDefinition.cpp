/*
 * Works out an achievement's own points and names the fields it exchanges with its asset, after
 * those of its base class.
 */
#include "brindell/Social/Runtime/Achievements/AchievementDefinition.h"

namespace Brindell::Social
{

std::optional<int> AchievementDefinition::Points() const
{
    if (isOverriddingPoints.overridding)
        return isOverriddingPoints.points;
    // No value means the achievement sets no points of its own, which differs from an override of
    // 0, returned as 0.
    return std::nullopt;
}

void AchievementDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    _fields.Field("SteamID", SteamID);
    _fields.Field("GOGID", GOGID);
    _fields.Field("EpicID", EpicID);
    _fields.Field("IOSID", IOSID);
    _fields.Field("GPGID", GPGID);
    _fields.Field("IsHidden", IsHidden);
    _fields.Field("isOverriddingPoints", isOverriddingPoints);
    _fields.Field("achievementsPredconditionToUnlock", achievementsPredconditionToUnlock);
    _fields.Field("achievementsOfferedIfUnlocked", achievementsOfferedIfUnlocked);
}

} // namespace Brindell::Social
