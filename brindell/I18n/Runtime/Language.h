// The languages of the game, stored by value in preferences and authored assets.
#pragma once

namespace Brindell::Internationalization
{

enum class Language
{
    UNKNOWN = 0,
    EN = 1,
    FR = 2,
    DE = 3,
    RU = 4,
    ZH = 5,
    ES = 6,
    JA = 7,
    FI = 8,
    KO = 9,
    TR = 10,
    FA = 11,
    IT = 12,
    PT = 13,
    ZHT = 14,
    MS = 15,
    AR = 16,
    TH = 17,
    NL = 18,
    PL = 19,
    SV = 20,
    NO = 21,
    DA = 22,
    UK = 23,
    // Virtual languages of the authoring tools; only 1 to 99999 are real.
    WORST = 100000,
    DEV = 100001,
};

constexpr Language FIRST_VIRTUAL_LANGUAGE = Language::WORST;

enum class LanguageFilterMode
{
    OnlyInGameLanguages = 0,
    OnlyRealLanguages = 1,
    AllLanguages = 2,
};

} // namespace Brindell::Internationalization
