// The fixed tables of the languages: enumeration names, culture codes, native names, RFC 5646
// tags and the device languages that map to them.
#pragma once

#include "brindell/I18n/Runtime/Language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Internationalization
{

class LanguageExtensions
{
  public:
    static std::string ExToString(Language _language);
    static bool TryGetFromString(std::string_view _name, Language& _language);
    static std::string ExGetIsoCode(Language _language);
    static bool TryGetFromIsoCode(std::string_view _code, Language& _language);
    static std::string ExGetRFC5646Code(Language _language);
    static bool TryGetFromRFC5646Code(std::string_view _tag, Language& _language);
    // The native name, shaped for a left-to-right label in the right-to-left languages.
    static std::string ExGetLocalizedName(Language _language);
    static bool ExIsRealLanguage(Language _language);
    // Written right to left: shaped into presentation forms and reordered for display.
    static bool ExIsRightToLeft(Language _language);
    static bool ExIsMember(int _value);
    static const std::vector<Language>& GetAllValues();
    static const std::vector<Language>& GetRealLanguageValues();
    static int ExGetValueIndex(Language _language);
    static bool TryGetFromValueIndex(int _index, Language& _language);

    // The device's preferred languages, best first, as language tags ("fr-CA", "zh-Hant-TW").
    static Language GetLanguageFromSystem();
    static Language GetLanguageFromLocales(const std::vector<std::string>& _preferredLocales);

    // The culture of a language, or of its neutral part when that culture does not exist; the
    // invariant culture ("") and false when neither exists.
    static bool ExTryGetCultureInfo(Language _language, std::string& _culture);
    static bool CultureExists(std::string_view _name);
};

} // namespace Brindell::Internationalization
