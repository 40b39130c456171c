/*
 * Returns a newly built list of the translation keys of the age and ads consent popups, in a fixed
 * order, with no state kept between calls.
 */
#include "game/app/ServicesTranslationKeys.h"

namespace Brindell::Zintar2::App
{

std::vector<std::string> ServicesTranslationKeys::Keys()
{
    std::vector<std::string> keys;
    for (const char* key :
         {"popup.ageConsent.title", "popup.ageConsent.message", "popup.ageConsent.button.yes",
          "popup.ageConsent.button.no", "popup.adsConsent.title", "popup.adsConsent.message",
          "popup.adsConsent.button.yes", "popup.adsConsent.button.no", "popup.adsConsent.button.moreInfo"})
        keys.emplace_back(key);
    return keys;
}

} // namespace Brindell::Zintar2::App
