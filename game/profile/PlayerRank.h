// One rung of the player's rank ladder, as the settings list them in order. The ranks are worked out
// from the stars of the profile whenever they are shown, never saved.
#pragma once

#include "engine/assets/AssetFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brindell::Zintar2::SaveSystem
{

// Listed with a rank for its text only: reaching the rank grants nothing.
struct PlayerRankRewards
{
    std::int32_t diamond = 0;
    std::vector<std::string> collectibleIds;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("diamond", diamond);
        _fields.Field("collectibleIds", collectibleIds);
    }
    // "[Diamonds: 10 - Collectibles: cube_gold, cube_red]".
    std::string ToString() const;
    bool operator==(const PlayerRankRewards&) const = default;
};

struct PlayerRank
{
    std::string i18nKey;
    // The badge, by sprite name.
    std::string icon;
    std::int32_t starsForNextRank = 0;
    PlayerRankRewards rewards;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("i18nKey", i18nKey);
        _fields.Field("icon", icon);
        _fields.Field("starsForNextRank", starsForNextRank);
        _fields.Field("rewards", rewards);
    }
    // "<translated name> - Stars: 10 - Rewards: [...]".
    std::string ToString() const;
    bool operator==(const PlayerRank&) const = default;
};

} // namespace Brindell::Zintar2::SaveSystem
