// Key look-ups: plural forms, variables, platform groups, letter case, fallbacks and misses.
#include "I18nTestFixture.h"

#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/core/Culture.h"

using namespace Brindell::Internationalization;
using Brindell::Platforms::Platform;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TranslationLookup : public ZtTest::I18nFixture
{
};

// Counts below one take the none form, so -3 reads like 0; exactly 1 takes the singular, and 2 and
// above take the plural.
TEST_F(TranslationLookup, CountsPickTheNoneOneOrPluralForm)
{
    struct Row
    {
        int count;
        const char* expected;
    };
    for (const Row row :
         {Row{0, "No rooms"}, Row{-3, "No rooms"}, Row{1, "1 room"}, Row{2, "2 rooms"}, Row{5, "5 rooms"}})
        EXPECT_EQ(I18n::Tr("rooms", "COUNT", row.count), row.expected) << row.count;
}

TEST_F(TranslationLookup, AMissingKeyShowsMtAndTheKeyAndSaysSo)
{
    // Settles the language before the capture starts, so that messages from loading its pack do
    // not enter the error count checked at the end.
    I18n::CurrentLanguage();
    Engine::LogCapture log;
    // The form's suffix joins the key before the look-up, so a count of 1 makes both the shown
    // text and the message name "no.such.key.$one".
    EXPECT_EQ(I18n::Tr("no.such.key", "COUNT", 1), "MT:no.such.key.$one");
    EXPECT_TRUE(log.Contains("Unable to find key: 'no.such.key.$one' from language 'EN'"));
    std::string text = "unchanged";
    EXPECT_FALSE(I18n::TryTranslate("no.such.key", text));
    EXPECT_FALSE(I18n::CanTranslate("no.such.key"));
    // The one error comes from Tr; TryTranslate and CanTranslate report a miss through their
    // result alone.
    EXPECT_EQ(log.Errors().size(), 1u) << log.Errors().back();
}

TEST_F(TranslationLookup, VariablesAreReplacedByNameAndUnknownOnesStay)
{
    EXPECT_EQ(I18n::Tr("loot", "COUNT", 3, {"item", "keys"}), "3 keys and {{MISSING}}");
    EXPECT_EQ(I18n::Tr("greeting", {"NAME", "Ada"}), "Hello Ada");
    EXPECT_EQ(I18n::Tr("greeting"), "Hello {{NAME}}");
    Engine::LogCapture log;
    // A name left without a value is reported and ignored, while the complete pairs before it are
    // still applied.
    EXPECT_EQ(I18n::Tr("greeting", {"NAME", "Ada", "UNPAIRED"}), "Hello Ada");
    EXPECT_TRUE(log.Contains("_transVars must have an even count"));
    // Names come in order of appearance with duplicates kept. Empty braces give no name, and a
    // third brace on either side is not part of it.
    EXPECT_EQ(I18n::GetAllReplacementVarsFromString("{{A}} {{{B}}} {{}} {{A}}"),
              (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(TranslationLookup, PlatformGroupsComeBeforeThePlainEntry)
{
    struct Row
    {
        Platform platform;
        const char* key;
        bool exactMatchOnly;
        const char* expected;
    };
    // A key that spells out its groups is taken as written: "help~ios~mobile" is found on Linux,
    // whereas "button~ios" misses and does not fall back to "button". Asking for an exact match on
    // Android skips the platform's text and gives the plain one.
    const Row rows[] = {
        {Platform::Android, "button", false, "Tap back"},
        {Platform::Android, "button", true, "Press Escape"},
        {Platform::iOS, "button", false, "Tap the screen"},
        {Platform::Linux, "button", false, "Press Escape"},
        {Platform::Linux, "BUTTON", false, "Press Escape"},
        {Platform::Linux, "mixed.case", false, "found"},
        {Platform::Linux, "help~ios~mobile", false, "Ask Siri"},
        {Platform::Linux, "button~ios", false, "MT:button~ios"},
        {Platform::Linux, "odd~123", false, "digits are no group"},
    };
    for (const Row& row : rows)
    {
        // Lives for one row, so each look-up sees the platform of its own row.
        ZtTest::PretendDevice device(row.platform, "", {1080, 2340, 400.0f, 400.0f});
        Engine::LogCapture log;
        EXPECT_EQ(I18n::Tr(nullptr, row.exactMatchOnly, row.key, std::nullopt, 0, {}), row.expected)
            << row.key;
    }
}

TEST_F(TranslationLookup, AKeyOnlyAnotherLanguageHasShowsMtAndTheKeyNotThatLanguagesText)
{
    // The two flags ask for saving and for notifying; with both false the language changes for
    // look-ups alone.
    I18n::SetCurrentLanguage(Language::FR, false, false);
    EXPECT_EQ(I18n::Tr("greeting", {"NAME", "Ada"}), "Bonjour Ada");
    EXPECT_EQ(I18n::Tr("rooms", "COUNT", 1), "1 salle");
    Engine::LogCapture log;
    // A count of 4 asks for the plural form. French has the singular, as the line above shows, but
    // neither that nor the English plural stands in for the missing one.
    EXPECT_EQ(I18n::Tr("rooms", "COUNT", 4), "MT:rooms.$plural") << "English has it, French does not";
    EXPECT_TRUE(log.Contains("Unable to find key: 'rooms.$plural' from language 'FR'"));
    std::string text;
    EXPECT_FALSE(I18n::TryTranslate("only.english", text));
}

TEST_F(TranslationLookup, ABrokenPackIsReportedAndItsKeysShowAsMissing)
{
    Engine::LogCapture log;
    // The pack is read during this call, so the capture has to start before it. The language
    // changes although its pack is unusable, and the look-up below misses.
    I18n::SetCurrentLanguage(Language::DE, false, false);
    EXPECT_TRUE(log.Contains("DE-Main_TranslationPack"));
    EXPECT_TRUE(log.Contains("Unable to find translation pack DE in path \"\" with suffix \"Main\""));
    EXPECT_EQ(I18n::Tr("greeting", {"NAME", "Ada"}), "MT:greeting");
}

TEST_F(TranslationLookup, BrokenEntriesAreReportedWithTheFileAndTheKey)
{
    Engine::LogCapture log;
    I18n::SetCurrentLanguage(Language::IT, false, false);
    EXPECT_TRUE(log.Contains("IT-Main_TranslationPack: key 'open' has a placeholder that never closes"));
    EXPECT_TRUE(log.Contains("IT-Main_TranslationPack: plural key 'broken' lacks some of its forms"));
    EXPECT_TRUE(log.Contains("IT-Main_TranslationPack: entry 2 has no key"));
    // A reported entry stays in use: the unclosed placeholder is left as it stands even though
    // NAME has a value, and the incomplete plural below still gives its singular.
    EXPECT_EQ(I18n::Tr("open", {"NAME", "Ada"}), "Ciao {{NAME");
    EXPECT_EQ(I18n::Tr("broken", "COUNT", 1), "1 stanza");
}

TEST_F(TranslationLookup, ChangingTheLanguageSavesAndNotifiesOnlyWhenAskedAndOnlyOnAChange)
{
    int raised = 0;
    const auto subscription = I18n::OnCurrentLanguageChanged().Subscribe([&] { ++raised; });
    EXPECT_EQ(I18n::CurrentLanguage(), Language::EN);
    // Setting the current language again does nothing, even with both flags true: no event is
    // raised and no preference written.
    I18n::SetCurrentLanguage(Language::EN, true, true);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("language"));
    I18n::SetCurrentLanguage(Language::FR, true, true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("language"), static_cast<int>(Language::FR));
    EXPECT_EQ(Engine::Culture::Current(), "fr-FR");
    // With both flags false the event count stays at 1 and the saved language remains French,
    // although Italian is now current.
    I18n::SetCurrentLanguage(Language::IT, false, false);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("language"), static_cast<int>(Language::FR));
    // The handler refers to a local counter while the event outlives this test, so it must be
    // removed before returning.
    I18n::OnCurrentLanguageChanged().Unsubscribe(subscription);
}

TEST_F(TranslationLookup, ArabicIsShapedIntoPresentationFormsAndKeepsItsTags)
{
    I18n::SetCurrentLanguage(Language::AR, false, false);
    const std::string text = I18n::Tr("tag");
    // In display order the line's last word comes first and its coloured first word last, still in its
    // colour.
    EXPECT_TRUE(text.ends_with("</color>")) << text;
    // If the ligature were missing, find would return npos, the largest value, and this comparison
    // would fail too.
    EXPECT_LT(text.find("\uFEFB"), text.find("<color=#FF0000FF>")) << text;
    // Lam-alef became its ligature, and the letters their contextual forms.
    EXPECT_NE(text.find("\uFEFB"), std::string::npos) << text;
    EXPECT_EQ(text.find("\u0644\u0627"), std::string::npos);
    // TryTranslate gives the text as stored.
    std::string raw;
    ASSERT_TRUE(I18n::TryTranslate("plain", raw));
    EXPECT_EQ(raw, "سلام");
}

TEST_F(TranslationLookup, PacksAreFoundByLanguageFolderAndSuffix)
{
    std::string fileName;
    // Without a folder of its own a definition uses "LanguagePacks". The suffix follows a hyphen,
    // and an empty one drops the hyphen too, as in "FR_TranslationPack" below.
    EXPECT_EQ(I18n::ComputePackFullPath(Language::ZHT, {std::nullopt, false, "Main"}, fileName),
              "LanguagePacks/ZHT-Main_TranslationPack");
    EXPECT_EQ(fileName, "ZHT-Main_TranslationPack");
    EXPECT_EQ(I18n::ComputePackFullPath(Language::FR, {std::string("Extra"), false, ""}, fileName),
              "Extra/FR_TranslationPack");
    EXPECT_TRUE(I18n::HasLanguagePack(Language::FR, 0));
    EXPECT_FALSE(I18n::HasLanguagePack(Language::FR, 1));
    Engine::LogCapture log;
    // Valid indices here are 0 and 1. An index outside them gives null and a message naming the
    // bound it broke.
    EXPECT_EQ(I18n::GetPack(Language::FR, 2), nullptr);
    EXPECT_TRUE(log.Contains("Definition index must be strictly lesser than 2"));
    EXPECT_EQ(I18n::GetPack(Language::FR, -1), nullptr);
    EXPECT_TRUE(log.Contains("Definition index must be greater or equal to 0"));
    EXPECT_EQ(I18n::LoadedPacks().size(), 1u);
}

TEST_F(TranslationLookup, PacksOfAStoreStartedAnewAreReadAgainFromTheNewOne)
{
    // Loads the pack from the old folder first, so the look-ups below prove that it is replaced.
    EXPECT_EQ(I18n::Tr("greeting"), "Hello {{NAME}}");
    // Another content folder drops every asset of the old one, the packs of the current language too.
    ZtTest::TempDir content;
    ZtTest::WriteFile(content.Path() / "resources/LanguagePacks/EN-Main_TranslationPack.json",
                      R"({"class": "TranslationPack", "name": "EN-Main_TranslationPack",
                          "fields": {"language": 1, "masterLanguage": 1, "serializedTranslations": [
                            {"translationId": "greeting", "translationText": "Howdy {{NAME}}"}]}})");
    Engine::Resources::SetContentDirectory(content.Path());
    // No language change is needed for the new pack to be read; the look-up itself finds that the
    // old one is gone.
    EXPECT_EQ(I18n::Tr("greeting"), "Howdy {{NAME}}");
    EXPECT_TRUE(I18n::HasTranslation("greeting"));
    // The new pack lacks this key, so a hit would mean that entries of the old pack had survived.
    EXPECT_FALSE(I18n::HasTranslation("rooms.$one"));
    Engine::Resources::UnloadAll();
    EXPECT_EQ(I18n::Tr("greeting", {"NAME", "Ada"}), "Howdy Ada");
    // Puts the shared fixtures back before the temporary folder goes away at the end of the scope.
    Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "i18n");
}
