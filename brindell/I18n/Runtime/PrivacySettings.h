// The player's privacy answers, kept in the stored preferences: consent to personalised ads (refused
// until given) and the age answer of the region's rule.
#pragma once

#include "brindell/I18n/Runtime/RegionRestriction.h"

#include <optional>
#include <string_view>

namespace Brindell::Internationalization
{

class PrivacySettings
{
  public:
    PrivacySettings() = delete;

    static constexpr std::string_view NON_PERSONALIZED_ADS = "non_personalized_ads";
    static constexpr std::string_view CONSENT_ANSWERED = "consentAnswered";
    static constexpr std::string_view UNDER_AGE_OF_CONSENT = "underAgeOfConsent";
    static constexpr std::string_view CHILD_DIRECTED_SETTING = "childDirectedSetting";

    // True only once the player said yes to personalised ads.
    static bool AdsConsented();
    static bool ConsentAnswered();
    // Whether the player said they are over the rule's age; none before an answer. Rules that ask
    // nothing answer true.
    static std::optional<bool> GetAgeOverLimit(RegionRestriction _restriction);
    static void SetAgeConsent(bool _over);
    static void SetAdsConsent(bool _consented);
};

} // namespace Brindell::Internationalization
