// The names of the analytics events the game reports. Most are the analytics service's standard names;
// the game's own are written as the service receives them.
#pragma once

#include <string_view>

namespace Brindell::Zintar2::App
{

class AnalyticsEvent
{
  public:
    AnalyticsEvent() = delete;

    static constexpr std::string_view AdImpression = "ad_impression";
    static constexpr std::string_view DiamondPurchase = "diamond_purchase";
    static constexpr std::string_view EarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view LevelEnd = "level_end";
    static constexpr std::string_view LevelStart = "level_start";
    static constexpr std::string_view PostScore = "post_score";
    static constexpr std::string_view RewardedOutcome = "rewarded_outcome";
    static constexpr std::string_view RewardedButtonDisplay = "rewarded_button_display";
    static constexpr std::string_view TutorialBegin = "tutorial_begin";
    static constexpr std::string_view TutorialComplete = "tutorial_complete";
};

} // namespace Brindell::Zintar2::App
