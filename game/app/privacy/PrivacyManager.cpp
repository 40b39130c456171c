/*
 * Runs the privacy questions at launch and reports the end through one callback.
 * StartPrivacySettingCollection picks the way: consent already answered completes at once, a known
 * region goes straight to ContinueWithRule, and an unknown one gets there after a region check.
 * Each way ends in RunEndCallback, some of them through CompletePrivacyProcess, which starts the
 * ads first. The callbacks are static, so only one flow can be pending at a time.
 */
#include "game/app/privacy/PrivacyManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/PrivacySettings.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "engine/services/UrlOpener.h"
#include "game/app/PopupManager.h"
#include "game/app/ads/AdManager.h"
#include "game/levels/settings/GlobalSettingsManager.h"

namespace Brindell::Zintar2::App
{

using Internationalization::I18n;
using Internationalization::PrivacySettings;
using Internationalization::RegionRestriction;
using Internationalization::RegionRestrictionChecker;

namespace
{
// Created at first use, so others can subscribe however early they run.
Engine::OnceEvent<>& StartingRegionCheck()
{
    static Engine::OnceEvent<> event;
    return event;
}
} // namespace

// Trailing slashes are stripped, however many, so that the site and the path join the same way
// whether or not the setting ends in one. Without settings the result is the path alone.
std::string PrivacyManager::MORE_INFO_URL()
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    std::string site = settings != nullptr ? settings->productWebsite : std::string();
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    return site + std::string(PRIVACY_POLICY_PATH);
}

Engine::OnceEvent<>& PrivacyManager::OnceStartingRegionCheck()
{
    return StartingRegionCheck();
}

// A second call before the first has ended replaces its callback, and the first caller is then not
// told.
void PrivacyManager::StartPrivacySettingCollection(std::function<void()> _endCallback)
{
    endCallback = std::move(_endCallback);
    if (PrivacySettings::ConsentAnswered())
    {
        CompletePrivacyProcess();
        return;
    }
    if (RegionRestrictionChecker::RegionRestrictionChecked())
    {
        ContinueWithRule(RegionRestrictionChecker::DetectedRegionRestriction());
        return;
    }
    checkingRegion = true;
    StartingRegionCheck().Raise();
    // Subscribed before the check is started, so an answer that comes at once is not missed. The
    // handler captures nothing, as all it touches is static.
    RegionRestrictionChecker::OnceRegionRestrictionCheckComplete().Subscribe(
        [](RegionRestriction _rule)
        {
            checkingRegion = false;
            ContinueWithRule(_rule);
        });
    RegionRestrictionChecker::StartRegionCheck();
}

// Under COPPA or GDPR only the age is dealt with: this branch neither sets the ads consent nor
// starts the ads. Any other rule counts as consent to ads and completes the process.
void PrivacyManager::ContinueWithRule(RegionRestriction _rule)
{
    if (_rule == RegionRestriction::COPPA || _rule == RegionRestriction::GDPR)
    {
        // The age is asked once: an answer already given ends the flow as the answer did.
        if (PrivacySettings::GetAgeOverLimit(_rule).has_value())
            RunEndCallback();
        else
            ShowAgeConsentPopup(_rule);
        return;
    }
    PrivacySettings::SetAdsConsent(true);
    CompletePrivacyProcess();
}

void PrivacyManager::ShowAgeConsentPopup(RegionRestriction _rule)
{
    const int age = _rule == RegionRestriction::GDPR ? GDPR_AGE : COPPA_AGE;
    PopupManager::Popup popup;
    // Yes and no both end the flow; the answer only decides what is stored.
    popup.onClosed = [](bool _over)
    {
        PrivacySettings::SetAgeConsent(_over);
        RunEndCallback();
    };
    popup.title = I18n::Tr("popup.ageConsent.title");
    popup.description = I18n::Tr("popup.ageConsent.message", {"AGE", std::to_string(age)});
    popup.okLabel = I18n::Tr("popup.ageConsent.button.yes");
    popup.cancelLabel = I18n::Tr("popup.ageConsent.button.no");
    popup.pause = false;
    popup.withBlurredBackground = true;
    PopupManager::Show(std::move(popup));
}

// The callback runs once the popup is closed, whichever answer was given, so it has to read the
// stored consent to learn which.
void PrivacyManager::ShowAdsConsentPopup(std::function<void()> _acceptanceCallback)
{
    adsConsentAcceptanceCallback = std::move(_acceptanceCallback);
    PopupManager::Popup popup;
    // The third button leaves the popup open on the privacy policy; the popup's own listeners go with it.
    popup.onThirdButtonClicked = [] { Engine::Services::UrlOpener::Open(MORE_INFO_URL()); };
    popup.onClosed = [](bool _consented)
    {
        PrivacySettings::SetAdsConsent(_consented);
        // The stored callback is emptied before it is called, so it may open this popup again
        // without its new callback being wiped.
        if (std::function<void()> callback = std::exchange(adsConsentAcceptanceCallback, nullptr))
            callback();
    };
    popup.title = I18n::Tr("popup.adsConsent.title");
    popup.description = "<size=60%>" + I18n::Tr("popup.adsConsent.message") + "</size>";
    popup.okLabel = I18n::Tr("popup.adsConsent.button.yes");
    popup.cancelLabel = I18n::Tr("popup.adsConsent.button.no");
    popup.thirdLabel = I18n::Tr("popup.adsConsent.button.moreInfo");
    popup.pause = false;
    popup.withBlurredBackground = true;
    PopupManager::Show(std::move(popup));
}

// The ads are started before the callback, so whatever it launches finds AdManager::Init already
// called.
void PrivacyManager::CompletePrivacyProcess()
{
    AdManager::Init();
    RunEndCallback();
}

// Runs the callback at most once per flow and does nothing when none is set. Taking it out first
// lets it start a new collection from inside.
void PrivacyManager::RunEndCallback()
{
    if (std::function<void()> callback = std::exchange(endCallback, nullptr))
        callback();
}

// Clears the state of the flow only; answers kept in PrivacySettings remain.
void PrivacyManager::Reset()
{
    endCallback = nullptr;
    adsConsentAcceptanceCallback = nullptr;
    checkingRegion = false;
    StartingRegionCheck().Clear();
}

} // namespace Brindell::Zintar2::App
