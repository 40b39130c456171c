// Which language the game starts in: the stored choice, else the system's, else the default.
#include "I18nTestFixture.h"

#include "brindell/I18n/Runtime/LanguageExtensions.h"

using namespace Brindell::Internationalization;

class LanguageChoice : public ZtTest::I18nFixture
{
};

TEST_F(LanguageChoice, StoredChoiceThenSystemLanguageThenDefault)
{
    struct Row
    {
        std::optional<int> stored;
        std::vector<std::string> locales;
        Language expected;
    };
    // A stored number that is no language, such as 42, is ignored and the system language decides.
    // A stored value that is a language but not on offer, such as WORST, leads to the default
    // instead, even though the system asks for French.
    const Row rows[] = {
        {std::nullopt, {"fr-CA", "en-US"}, Language::FR},
        {std::nullopt, {"en-US", "fr-FR"}, Language::EN}, // English maps to nothing: the default
        {std::nullopt, {"ja-JP"}, Language::EN},          // the game offers no Japanese here
        {std::nullopt, {"ar_EG"}, Language::AR},
        {static_cast<int>(Language::IT), {"fr-FR"}, Language::IT},
        {42, {"fr-FR"}, Language::FR},                                // not a language: ignored
        {static_cast<int>(Language::WORST), {"fr-FR"}, Language::EN}, // a tool language: not offered
        {static_cast<int>(Language::UNKNOWN), {"fr-FR"}, Language::EN},
    };
    for (const Row& row : rows)
    {
        // The reset makes CurrentLanguage() choose anew for this row instead of returning the
        // language of the row before.
        I18n::Reset();
        // Without this, a row that stores nothing would still see the value stored by an earlier
        // row.
        Engine::PlayerPrefs::DeleteKey("language");
        if (row.stored)
            Engine::PlayerPrefs::SetInt("language", *row.stored);
        Engine::Device::OverridePreferredLocales(row.locales);
        Engine::LogCapture log;
        // In the failure message -1 stands for a row without a stored value.
        EXPECT_EQ(I18n::CurrentLanguage(), row.expected)
            << row.locales.front() << " " << row.stored.value_or(-1);
    }
}

TEST(SystemLanguage, DeviceLocalesMapToTheGamesLanguages)
{
    struct Row
    {
        const char* locale;
        Language expected;
    };
    // Chinese is split by script or region: CN, SG and Hans give ZH, while TW, HK, MO and Hant
    // give ZHT. Elsewhere the region does not matter, so fr-BE is still French, and both written
    // forms of Norwegian, nb and nn, share one value. Hyphen and underscore are both accepted.
    const Row rows[] = {
        {"en-US", Language::UNKNOWN}, {"fr-BE", Language::FR},      {"de", Language::DE},
        {"zh-CN", Language::ZH},      {"zh-Hans-SG", Language::ZH}, {"zh-TW", Language::ZHT},
        {"zh_HK", Language::ZHT},     {"zh-Hant", Language::ZHT},   {"pt-BR", Language::PT},
        {"fa-IR", Language::FA},      {"ms-MY", Language::MS},      {"nb-NO", Language::NO},
        {"nn-NO", Language::NO},      {"no", Language::NO},         {"uk-UA", Language::UK},
        {"pt-PT", Language::PT},      {"zh-MO", Language::ZHT},     {"zh-SG", Language::ZH},
        {"xx", Language::UNKNOWN},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LanguageExtensions::GetLanguageFromLocales({row.locale}), row.expected) << row.locale;
    // An empty list gives UNKNOWN, the same answer as for English or an unfamiliar locale, so a
    // caller cannot tell these cases apart.
    EXPECT_EQ(LanguageExtensions::GetLanguageFromLocales({}), Language::UNKNOWN);
    // A list is walked to the first language the game knows; English ends the walk with no language.
    EXPECT_EQ(LanguageExtensions::GetLanguageFromLocales({"eo", "xx-YY", "da-DK", "fr"}), Language::DA);
    EXPECT_EQ(LanguageExtensions::GetLanguageFromLocales({"eo", "en-GB", "fr"}), Language::UNKNOWN);
}

TEST(LanguageTables, CodesNamesAndIndexesFollowTheTable)
{
    // Left uninitialised on purpose of the calls below: they write it on success and on failure.
    Language language;
    EXPECT_TRUE(LanguageExtensions::TryGetFromIsoCode("fr-FR", language));
    EXPECT_EQ(language, Language::FR);
    // Codes are matched with their case. The failed lookup also overwrites the French left by the
    // previous call with UNKNOWN, so the old value cannot be mistaken for a result.
    EXPECT_FALSE(LanguageExtensions::TryGetFromIsoCode("FR-fr", language));
    EXPECT_EQ(language, Language::UNKNOWN);
    EXPECT_TRUE(LanguageExtensions::TryGetFromRFC5646Code("ar-SA", language));
    EXPECT_EQ(language, Language::AR);
    // The two code tables are separate and may disagree on the region: Portuguese is pt-BR in one
    // and pt-PT in the other.
    EXPECT_EQ(LanguageExtensions::ExGetIsoCode(Language::PT), "pt-BR");
    EXPECT_EQ(LanguageExtensions::ExGetRFC5646Code(Language::PT), "pt-PT");
    // A language without a code yields the text "UNKNOWN" rather than an empty string.
    EXPECT_EQ(LanguageExtensions::ExGetIsoCode(Language::DEV), "UNKNOWN");
    EXPECT_EQ(LanguageExtensions::ExToString(Language::ZHT), "ZHT");
    EXPECT_FALSE(LanguageExtensions::TryGetFromString("zht", language));
    EXPECT_EQ(LanguageExtensions::ExGetValueIndex(Language::WORST), 24);
    // Indexes run from 0 to 25 for the 26 values, so 25 is the last valid one and 26 fails.
    ASSERT_TRUE(LanguageExtensions::TryGetFromValueIndex(25, language));
    EXPECT_EQ(language, Language::DEV);
    EXPECT_FALSE(LanguageExtensions::TryGetFromValueIndex(26, language));
    EXPECT_EQ(LanguageExtensions::GetAllValues().size(), 26u);
    // Three of the 26 values are not real languages and are left out here.
    EXPECT_EQ(LanguageExtensions::GetRealLanguageValues().size(), 23u);
    EXPECT_EQ(LanguageExtensions::ExGetLocalizedName(Language::SV), "svenska");
    EXPECT_EQ(LanguageExtensions::ExGetLocalizedName(Language::UNKNOWN), "UNKNOWN");
    // The Arabic name is shaped for a label that does not reorder.
    EXPECT_NE(LanguageExtensions::ExGetLocalizedName(Language::AR), "العربية");
}

TEST(LanguageTables, CulturesFallBackToTheirNeutralPart)
{
    struct Row
    {
        Language language;
        const char* culture;
        bool exists;
    };
    // French is found with its region, while Ukrainian and Arabic are reported by the language
    // part alone.
    for (const Row row : {Row{Language::FR, "fr-FR", true}, Row{Language::UK, "uk", true},
                          Row{Language::AR, "ar", true}, Row{Language::UNKNOWN, "", false}})
    {
        // Starts with a text that no row expects, so a call that leaves the output untouched fails
        // the comparison, also in the row where no culture exists.
        std::string culture = "?";
        EXPECT_EQ(LanguageExtensions::ExTryGetCultureInfo(row.language, culture), row.exists);
        EXPECT_EQ(culture, row.culture);
    }
}
