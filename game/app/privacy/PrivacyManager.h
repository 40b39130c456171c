// The consent flow that must run before the advertising service starts: the region's privacy rule (from
// the stored answer or a region check), the age question where a rule applies, then consent to
// personalised ads, each answer stored; it ends by initialising the advertising facade. The consent
// popup can also be shown alone.
#pragma once

#include "brindell/I18n/Runtime/RegionRestriction.h"
#include "engine/core/OnceEvent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::App
{

class PrivacyManager
{
  public:
    PrivacyManager() = delete;

    static constexpr std::string_view PRIVACY_POLICY_PATH = "/privacy-policy";
    static constexpr int GDPR_AGE = 16;
    static constexpr int COPPA_AGE = 13;

    // The product's privacy-policy page: the settings' web site followed by the policy's path.
    static std::string MORE_INFO_URL();

    static void StartPrivacySettingCollection(std::function<void()> _endCallback);
    // The callback, when there is one, runs once the popup is answered.
    static void ShowAdsConsentPopup(std::function<void()> _acceptanceCallback);
    // The age question of a rule; the flow asks it when the rule needs it.
    static void ShowAgeConsentPopup(Internationalization::RegionRestriction _rule);
    // Raised when the flow has to start a network check (the landing screen shows a wait message).
    static Engine::OnceEvent<>& OnceStartingRegionCheck();
    // From the raise of OnceStartingRegionCheck until the check has found the rule: a listener that comes
    // later can still tell that the flow waits for it.
    static bool IsCheckingRegion() { return checkingRegion; }

    // Forgets a running flow and its listeners (tests).
    static void Reset();

  private:
    static void ContinueWithRule(Internationalization::RegionRestriction _rule);
    static void CompletePrivacyProcess();
    static void RunEndCallback();

    static inline std::function<void()> endCallback;
    static inline std::function<void()> adsConsentAcceptanceCallback;
    static inline bool checkingRegion = false;
};

} // namespace Brindell::Zintar2::App
