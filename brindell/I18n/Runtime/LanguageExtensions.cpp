// One table row per language; the reverse look-ups walk the rows in value order.
#include "brindell/I18n/Runtime/LanguageExtensions.h"

#include "brindell/I18n/Runtime/ArabicFixer.h"
#include "engine/core/Culture.h"
#include "engine/device/Device.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace Brindell::Internationalization
{
namespace
{
// One language's fixed data. A null pointer means the language has no such value, and the look-ups
// then skip the row or answer "UNKNOWN".
struct LanguageRow
{
    Language language;
    // Must be set in each row, because TryGetFromString compares it without a null test. The other
    // text columns may be null.
    const char* name;
    const char* isoCode;
    const char* nativeName;
    const char* rfc5646;
    // The device language that maps to it, as a primary language subtag; Chinese is told apart
    // by script below.
    const char* systemLanguage;
};

// The row order is an interface: GetAllValues copies it, so a row's position is the index
// ExGetValueIndex returns (UNKNOWN 0, EN 1, WORST 24, DEV 25). Inserting a row in the middle
// shifts the later indexes. The array size must equal the number of rows, since a surplus slot
// would be zero-filled, with a null name.
const std::array<LanguageRow, 26> ROWS{{
    {Language::UNKNOWN, "UNKNOWN", nullptr, nullptr, nullptr, nullptr},
    {Language::EN, "EN", "en-US", "English", "en-US", nullptr},
    {Language::FR, "FR", "fr-FR", "Français", "fr-FR", "fr"},
    {Language::DE, "DE", "de-DE", "Deutsch", "de-DE", "de"},
    {Language::RU, "RU", "ru-RU", "Русский", "ru", "ru"},
    {Language::ZH, "ZH", "zh-CN", "简体中文", "zh-Hans", "zh-Hans"},
    {Language::ES, "ES", "es-ES", "Español", "es-ES", "es"},
    {Language::JA, "JA", "ja-JP", "日本語", "ja", "ja"},
    {Language::FI, "FI", "fi-FI", "Suomi", "fi", "fi"},
    {Language::KO, "KO", "ko-KR", "한국어", "ko", "ko"},
    {Language::TR, "TR", "tr-TR", "Türkçe", "tr", "tr"},
    {Language::FA, "FA", "fa-IR", "فارسی", "fa-IR", nullptr},
    {Language::IT, "IT", "it-IT", "Italiano", "it", "it"},
    {Language::PT, "PT", "pt-BR", "Português", "pt-PT", "pt"},
    {Language::ZHT, "ZHT", "zh-TW", "繁體中文", "zh-Hant", "zh-Hant"},
    {Language::MS, "MS", "ms-MY", "Bahasa Melayu", "ms", nullptr},
    {Language::AR, "AR", "ar", "العربية", "ar-SA", "ar"},
    {Language::TH, "TH", "th-TH", "ภาษาไทย", "th", "th"},
    {Language::NL, "NL", "nl-NL", "Nederlands", "nl-NL", "nl"},
    {Language::PL, "PL", "pl-PL", "polski", "pl", "pl"},
    {Language::SV, "SV", "sv-SE", "svenska", "sv", "sv"},
    {Language::NO, "NO", "no-NO", "norsk", "no", "no"},
    {Language::DA, "DA", "da-DK", "dansk", "da", "da"},
    {Language::UK, "UK", "uk-UK", "Українська", "uk", "uk"},
    {Language::WORST, "WORST", nullptr, nullptr, nullptr, nullptr},
    {Language::DEV, "DEV", nullptr, nullptr, nullptr, nullptr},
}};

// Returns a pointer into the constant table, valid for the whole run, or null for a value that has
// no row. Callers must test it, since an enum cast from a stored number can hold anything.
const LanguageRow* FindRow(Language _language)
{
    for (const LanguageRow& row : ROWS)
    {
        if (row.language == _language)
            return &row;
    }
    return nullptr;
}

std::string Lower(std::string_view _text)
{
    std::string lower(_text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& character : lower)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return lower;
}

// The device language of a locale tag, the way a phone reports it: the primary subtag, with
// Chinese split into simplified and traditional by script, else by region (Taiwan, Hong Kong and Macau
// write Traditional).
std::string SystemLanguageOf(std::string_view _tag)
{
    std::string tag(_tag);
    // Both separators are accepted, so "pt_BR" and "pt-BR" give the same primary subtag, "pt".
    std::replace(tag.begin(), tag.end(), '_', '-');
    const std::size_t hyphen = tag.find('-');
    // With no hyphen, find gives npos and substr takes the whole tag, so a bare "fr" works too.
    const std::string primary = Lower(tag.substr(0, hyphen));
    // Bokmål and Nynorsk are both the device's Norwegian.
    if (primary == "nb" || primary == "nn")
        return "no";
    if (primary != "zh")
        return primary;
    // The rest keeps its leading hyphen, so the patterns below match only at the start of a
    // subtag: "zh_TW" leaves "-tw" and becomes "zh-Hant".
    const std::string rest = hyphen == std::string::npos ? "" : Lower(tag.substr(hyphen));
    for (const char* traditional : {"-hant", "-tw", "-hk", "-mo"})
    {
        if (rest.find(traditional) != std::string::npos)
            return "zh-Hant";
    }
    // A bare "zh" ends here as well. The two results must be spelled exactly as in the
    // systemLanguage column, because GetLanguageFromLocales compares them case-sensitively.
    return "zh-Hans";
}
} // namespace

std::string LanguageExtensions::ExToString(Language _language)
{
    const LanguageRow* row = FindRow(_language);
    // A value without a row is written as its number, so 50 gives "50".
    return row != nullptr ? row->name : std::to_string(static_cast<int>(_language));
}

// Matches the exact upper-case name: "FR" is found, "fr" is not. The name "UNKNOWN" succeeds with
// Language::UNKNOWN, so only the return value tells it from a failure.
bool LanguageExtensions::TryGetFromString(std::string_view _name, Language& _language)
{
    for (const LanguageRow& row : ROWS)
    {
        if (_name == row.name)
        {
            _language = row.language;
            return true;
        }
    }
    _language = Language::UNKNOWN;
    return false;
}

// The fallback is the text "UNKNOWN", not an empty string. It doesn't convert back, because
// TryGetFromIsoCode skips the rows that have no code.
std::string LanguageExtensions::ExGetIsoCode(Language _language)
{
    const LanguageRow* row = FindRow(_language);
    return row != nullptr && row->isoCode != nullptr ? row->isoCode : "UNKNOWN";
}

bool LanguageExtensions::TryGetFromIsoCode(std::string_view _code, Language& _language)
{
    for (const LanguageRow& row : ROWS)
    {
        // The null test must come first, since comparing a string_view with a null pointer is
        // undefined.
        if (row.isoCode != nullptr && _code == row.isoCode)
        {
            _language = row.language;
            return true;
        }
    }
    _language = Language::UNKNOWN;
    return false;
}

std::string LanguageExtensions::ExGetRFC5646Code(Language _language)
{
    const LanguageRow* row = FindRow(_language);
    return row != nullptr && row->rfc5646 != nullptr ? row->rfc5646 : "UNKNOWN";
}

// Uses the rfc5646 column, which differs from the ISO one for some languages: Russian is "ru" here
// but "ru-RU" there, so the two kinds of code can't be swapped. The match is case-sensitive.
bool LanguageExtensions::TryGetFromRFC5646Code(std::string_view _tag, Language& _language)
{
    for (const LanguageRow& row : ROWS)
    {
        if (row.rfc5646 != nullptr && _tag == row.rfc5646)
        {
            _language = row.language;
            return true;
        }
    }
    _language = Language::UNKNOWN;
    return false;
}

std::string LanguageExtensions::ExGetLocalizedName(Language _language)
{
    const LanguageRow* row = FindRow(_language);
    // Covers values without a row as well as UNKNOWN, WORST and DEV, whose rows have no native
    // name.
    if (row == nullptr || row->nativeName == nullptr)
        return "UNKNOWN";
    if (ExIsRightToLeft(_language))
        return ArabicFixer::Fix(row->nativeName, false);
    return row->nativeName;
}

bool LanguageExtensions::ExIsRealLanguage(Language _language)
{
    const int value = static_cast<int>(_language);
    // A pure range test that doesn't consult the table: 50 passes although it has no row. Use
    // ExIsMember to ask whether a value is listed.
    return value > 0 && value < static_cast<int>(FIRST_VIRTUAL_LANGUAGE);
}

bool LanguageExtensions::ExIsRightToLeft(Language _language)
{
    return _language == Language::AR || _language == Language::FA;
}

bool LanguageExtensions::ExIsMember(int _value)
{
    return FindRow(static_cast<Language>(_value)) != nullptr;
}

const std::vector<Language>& LanguageExtensions::GetAllValues()
{
    // Built on the first call and kept for the run, so the returned reference stays valid and its
    // order never changes.
    static const std::vector<Language> values = []
    {
        std::vector<Language> all;
        for (const LanguageRow& row : ROWS)
            all.push_back(row.language);
        return all;
    }();
    return values;
}

const std::vector<Language>& LanguageExtensions::GetRealLanguageValues()
{
    static const std::vector<Language> values = []
    {
        std::vector<Language> real;
        for (const LanguageRow& row : ROWS)
        {
            // Drops UNKNOWN, WORST and DEV, which leaves EN to UK. Positions in this list
            // therefore differ from those of ExGetValueIndex.
            if (ExIsRealLanguage(row.language))
                real.push_back(row.language);
        }
        return real;
    }();
    return values;
}

int LanguageExtensions::ExGetValueIndex(Language _language)
{
    const std::vector<Language>& all = GetAllValues();
    const auto found = std::find(all.begin(), all.end(), _language);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

bool LanguageExtensions::TryGetFromValueIndex(int _index, Language& _language)
{
    const std::vector<Language>& all = GetAllValues();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. On
    // failure the output is still written, as UNKNOWN.
    if (_index < 0 || _index >= static_cast<int>(all.size()))
    {
        _language = Language::UNKNOWN;
        return false;
    }
    _language = all[static_cast<std::size_t>(_index)];
    return true;
}

Language LanguageExtensions::GetLanguageFromSystem()
{
    return GetLanguageFromLocales(Engine::Device::PreferredLocales());
}

// Walks the list until one locale decides. For "sw-KE", "fr-CA" the first matches nothing and the
// second gives FR; for "en-US", "fr-FR" the answer is UNKNOWN and French is never looked at.
Language LanguageExtensions::GetLanguageFromLocales(const std::vector<std::string>& _preferredLocales)
{
    // A desktop lists languages best first: the first one the game can answer wins. English stops the
    // walk too, since it maps to no language of its own (the default then applies).
    for (const std::string& locale : _preferredLocales)
    {
        const std::string systemLanguage = SystemLanguageOf(locale);
        if (systemLanguage == "en")
            return Language::UNKNOWN;
        for (const LanguageRow& row : ROWS)
        {
            if (row.systemLanguage != nullptr && systemLanguage == row.systemLanguage)
                return row.language;
        }
        // Languages the device has no name for are recognised by the installed culture: Malay, and
        // Persian, which the game ships and whose players would otherwise be shown English.
        if (systemLanguage == "ms")
            return Language::MS;
        if (systemLanguage == "fa")
            return Language::FA;
    }
    // An empty list and a list without a match give the same answer as English, so callers can't
    // tell these cases apart.
    return Language::UNKNOWN;
}

bool LanguageExtensions::CultureExists(std::string_view _name)
{
    // ICU's locale list is read once and stored in lower case with hyphens, so "en_US" is kept as
    // "en-us".
    static const std::set<std::string> available = []
    {
        std::set<std::string> names;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i)
        {
            std::string name = uloc_getAvailable(i);
            std::replace(name.begin(), name.end(), '_', '-');
            names.insert(Lower(name));
        }
        return names;
    }();
    // The name is lowered but its separators are left alone, so callers must pass hyphens, as the
    // ISO codes do.
    return !_name.empty() && available.count(Lower(_name)) > 0;
}

bool LanguageExtensions::ExTryGetCultureInfo(Language _language, std::string& _culture)
{
    // For a language without a code this is "UNKNOWN", which has no hyphen to cut at and so
    // normally ends at the invariant culture.
    const std::string code = ExGetIsoCode(_language);
    if (CultureExists(code))
    {
        _culture = code;
        return true;
    }
    const std::size_t hyphen = code.find('-');
    // Second attempt with the part before the hyphen: "fr-FR" falls back to "fr".
    if (hyphen != std::string::npos && hyphen > 0 && CultureExists(code.substr(0, hyphen)))
    {
        _culture = code.substr(0, hyphen);
        return true;
    }
    _culture = std::string(Engine::Culture::INVARIANT);
    return false;
}

} // namespace Brindell::Internationalization
