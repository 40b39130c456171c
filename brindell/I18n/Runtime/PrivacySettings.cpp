/*
 * Keeps the player's privacy answers as booleans in the preferences. The stored flags state the
 * restriction while callers deal in the permission, so readers and writers both negate and must
 * change together.
 */
#include "brindell/I18n/Runtime/PrivacySettings.h"

#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Brindell::Internationalization
{

using Productivity::PlayerPrefsExtensions;

bool PrivacySettings::AdsConsented()
{
    return !PlayerPrefsExtensions::GetBool(NON_PERSONALIZED_ADS, true);
}

bool PrivacySettings::ConsentAnswered()
{
    return PlayerPrefsExtensions::GetBool(CONSENT_ANSWERED, false);
}

std::optional<bool> PrivacySettings::GetAgeOverLimit(RegionRestriction _restriction)
{
    std::string_view key;
    switch (_restriction)
    {
    case RegionRestriction::COPPA:
        key = CHILD_DIRECTED_SETTING;
        break;
    case RegionRestriction::GDPR:
        key = UNDER_AGE_OF_CONSENT;
        break;
    default:
        // UNDEFINED and NONE ask no age question.
        return true;
    }
    // A missing key means no answer yet, which a default value would hide.
    if (!Engine::PlayerPrefs::HasKey(key))
        return std::nullopt;
    return !PlayerPrefsExtensions::GetBool(key, false);
}

void PrivacySettings::SetAgeConsent(bool _over)
{
    // Both keys are written, so the answer holds whichever rule is read later.
    PlayerPrefsExtensions::SetBool(UNDER_AGE_OF_CONSENT, !_over);
    PlayerPrefsExtensions::SetBool(CHILD_DIRECTED_SETTING, !_over);
}

void PrivacySettings::SetAdsConsent(bool _consented)
{
    PlayerPrefsExtensions::SetBool(NON_PERSONALIZED_ADS, !_consented);
    PlayerPrefsExtensions::SetBool(CONSENT_ANSWERED, true);
}

} // namespace Brindell::Internationalization
