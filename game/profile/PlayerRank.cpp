// Text forms of the ranks, for logs and the developer tools.
#include "game/profile/PlayerRank.h"

#include "brindell/I18n/Runtime/I18n.h"

namespace Brindell::Zintar2::SaveSystem
{

std::string PlayerRankRewards::ToString() const
{
    std::string ids;
    for (const std::string& id : collectibleIds)
        ids += (ids.empty() ? "" : ", ") + id;
    return "[Diamonds: " + std::to_string(diamond) + " - Collectibles: " + ids + "]";
}

std::string PlayerRank::ToString() const
{
    return Internationalization::I18n::Tr(i18nKey) + " - Stars: " + std::to_string(starsForNextRank) +
           " - Rewards: " + rewards.ToString();
}

} // namespace Brindell::Zintar2::SaveSystem
