/*
 * Checks the game settings both as loaded from a fixture folder and as objects filled by hand. The
 * fixture tests read a configuration that is fetched again for each test, after the content folder
 * has been switched and the held configuration dropped. Some of them also change state shared by
 * the whole process, such as the frame rate, language and fonts, so clean-up matters to the tests
 * that run later. The daily reward tests need no files: they fill a weighted table and look at
 * which set a roll draws.
 */
#include "game/levels/settings/GlobalSettings.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Brindell::Maths::Randomization::SeededRandomizer;
using Brindell::Zintar2::App::AchievementKey;
using Brindell::Zintar2::App::AchievementKeyCategory;
using Brindell::Zintar2::Settings::GlobalSettings;
using Brindell::Zintar2::Settings::GlobalSettingsManager;

// The settings fixture as the loaded configuration, for the life of the object.
class SettingsContent : public ::testing::Test
{
  protected:
    // The order counts: the content types are registered and the folder is switched before the
    // first read, and the reset keeps a configuration loaded earlier from being used in place of
    // the fixture.
    void SetUp() override
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "settings");
        Brindell::Collections::Definitions::GameConfig::Reset();
        settings = GlobalSettingsManager::Configuration();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(settings, nullptr);
    }
    // The normal folder is put back before the reset, so the next load reads normal content. The
    // domain names are cleared because the start-up test fills them.
    void TearDown() override
    {
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
        Brindell::Collections::Definitions::GameConfig::Reset();
        Brindell::Productivity::InternetChecker::SetDomainNames({});
    }

    // Borrowed from the manager and not deleted here. SetUp fetches it again for each test.
    GlobalSettings* settings = nullptr;
};

TEST_F(SettingsContent, AchievementTablesAnswerTheFirstEntryOfAKey)
{
    std::string id;
    EXPECT_TRUE(settings->TryGetAchievementId(AchievementKey::FirstLevel, id));
    EXPECT_EQ(id, "ach_first_level");
    EXPECT_FALSE(settings->TryGetAchievementId(AchievementKey::Credits, id));
    // The lookup before this one left an id in the string, so the empty value shows that a miss
    // clears the output.
    EXPECT_EQ(id, "");

    EXPECT_EQ(settings->UnlockedAchievementsForLevel("WorldBasics-1"),
              (std::vector<AchievementKey>{AchievementKey::FirstLevel, AchievementKey::AllWorldBasics}));
    // Differs from the level above only in its capitals, so the match is case-sensitive. An
    // unknown or empty level gives an empty list.
    EXPECT_TRUE(settings->UnlockedAchievementsForLevel("worldbasics-1").empty());
    EXPECT_TRUE(settings->UnlockedAchievementsForLevel("").empty());

    // One found flag serves all three getters, because success depends on the key and not on the
    // type asked for.
    struct Case
    {
        AchievementKey key;
        bool found;
        std::int32_t asInt;
        float asFloat;
        std::string asText;
    };
    // A key found under another type still succeeds, with that type's empty value: Diamonds_500
    // gives 500 as an integer, 0 as a float and an empty text.
    const Case cases[] = {
        {AchievementKey::Diamonds_500, true, 500, 0.0f, ""},
        {AchievementKey::BestReaction_50ms, true, 0, 0.05f, ""},
        {AchievementKey::Credits, true, 0, 0.0f, "credits"},
        {AchievementKey::UnlockChallengeTrack, false, 0, 0.0f, ""},
    };
    for (const Case& c : cases)
    {
        // The starting values match no expected result, so the checks below prove that each getter
        // writes its output even for a key it doesn't find.
        std::int32_t asInt = -1;
        float asFloat = -1.0f;
        std::string asText = "stale";
        EXPECT_EQ(settings->TryGetAchievementInt(c.key, asInt), c.found);
        EXPECT_EQ(settings->TryGetAchievementFloat(c.key, asFloat), c.found);
        EXPECT_EQ(settings->TryGetAchievementString(c.key, asText), c.found);
        EXPECT_EQ(asInt, c.asInt) << static_cast<int>(c.key);
        EXPECT_FLOAT_EQ(asFloat, c.asFloat) << static_cast<int>(c.key);
        EXPECT_EQ(asText, c.asText) << static_cast<int>(c.key);
    }

    const auto* stars = settings->GetCategorizedAchievementValues(AchievementKeyCategory::EarnStars);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->size(), 2u);
    EXPECT_EQ((*stars)[1].key, AchievementKey::Earn_200Stars);
    EXPECT_EQ((*stars)[1].value.IntValue(), 200);
    // A category without entries gives a null pointer, not an empty list, so callers must test for
    // it before reading.
    EXPECT_EQ(settings->GetCategorizedAchievementValues(AchievementKeyCategory::DailyConsecutives), nullptr);
}

TEST_F(SettingsContent, RanksDevicesAndSpritesAreReadFromTheAsset)
{
    ASSERT_EQ(settings->PlayerRanks().size(), 2u);
    EXPECT_EQ(settings->PlayerRanks()[0].i18nKey, "rank.novice");
    EXPECT_EQ(settings->PlayerRanks()[1].starsForNextRank, 30);
    EXPECT_EQ(settings->PlayerRanks()[1].rewards.collectibleIds, std::vector<std::string>{"cube_gold"});
    EXPECT_EQ(settings->TestDevices(), (std::vector<std::string>{"A1", "B2"}));
    EXPECT_FLOAT_EQ(settings->AdShowTimeout(), 4.5f);

    ASSERT_NE(settings->GetSprite("star"), nullptr);
    EXPECT_EQ(*settings->GetSprite("star"), "icons/star");
    // The capture starts after the successful lookups, so the message can only come from the
    // missing sprite.
    Engine::LogCapture log;
    EXPECT_EQ(settings->GetSprite("moon"), nullptr);
    EXPECT_TRUE(log.Contains("Sprite not found for Id moon"));
}

TEST_F(SettingsContent, StartUpSetsTheFrameRateAndTheProbeAddresses)
{
    // Starts from a different rate, so the 30 below must have been set by the initialization.
    Engine::Application::targetFrameRate = 60;
    GlobalSettings::GlobalInitialize();
    EXPECT_EQ(Engine::Application::targetFrameRate, 30);
    EXPECT_EQ(Brindell::Productivity::InternetChecker::domainNames(),
              std::vector<std::string>{"http://127.0.0.1:9/"});
}

TEST_F(SettingsContent, StartUpLoadsTheFontsOfThePlayersLanguageAndKeepsSoftHyphensOnlyInThai)
{
    using namespace Brindell::Internationalization;
    Brindell::Zintar2::Settings::GameLanguageProvider::Register();
    // Thai runs first, so the French pass also shows that soft-hyphen replacement is switched back
    // on and doesn't keep the Thai setting.
    for (const Language language : {Language::TH, Language::FR})
    {
        Engine::LogCapture quiet; // the fixture has neither packs nor fonts
        I18n::SetCurrentLanguage(language, false, false);
        GlobalSettings::GlobalInitialize(true);
        EXPECT_EQ(Engine::TextLayout::ReplacesSoftHyphens(), language != Language::TH);
        EXPECT_EQ(FontManager::LoadedLanguage(), language);
    }
    // The fixture's TearDown touches none of this, so fonts, hyphen replacement, language and
    // provider are put back by hand.
    FontManager::UnloadFonts();
    Engine::TextLayout::SetReplaceSoftHyphens(true);
    I18n::Reset();
    LanguageProviderSource::Clear();
}

TEST_F(SettingsContent, TheGameOffersTheSettingsRealLanguagesOnceEachInTheirOrder)
{
    using Brindell::Internationalization::Language;
    const Brindell::Zintar2::Settings::GameLanguageProvider provider;
    Engine::LogCapture log;
    // The unknown value 100000 is left out and logged, while the valid languages keep their order.
    EXPECT_EQ(provider.LanguagesInGame(), (std::vector<Language>{Language::FR, Language::EN, Language::AR}));
    EXPECT_TRUE(
        log.Contains("the settings offer the language value 100000, which is no language of the game"));
    // The list is emptied on the loaded settings after the provider was made. The provider reads
    // it anew on each call, so the change shows at once.
    settings->supportedLanguages.clear();
    EXPECT_EQ(provider.LanguagesInGame().size(), 23u) << "none offered: every language of the game";
}

TEST_F(SettingsContent, ChildRandomizersComeFromTheDefaultSeedInOrder)
{
    // A second randomizer with the same start makes its children in step. To match both, the
    // settings must keep one randomizer across calls.
    SeededRandomizer expected(7, 0);
    const SeededRandomizer first = expected.CreateChild(-1);
    const SeededRandomizer second = expected.CreateChild(-1);
    EXPECT_EQ(settings->CreateChildRandomizer(-1), first);
    EXPECT_EQ(settings->CreateChildRandomizer(-1), second);
}

// Plays every roll from 0 up to, but not including, the total weight and counts the wins of each
// set. Weights {3, 0, 2} give five rolls, 0 to 4: three for the first set, none for the second and
// two for the third.
TEST(DailyRewardDraw, EachSetWinsForExactlyItsWeightOfTheRolls)
{
    struct Case
    {
        std::vector<std::int32_t> weights;
        std::vector<int> winsPerSet;
    };
    const Case cases[] = {
        {{1, 1}, {1, 1}}, {{10, 10}, {10, 10}}, {{3, 0, 2}, {3, 0, 2}}, {{0, 4}, {0, 4}}, {{5}, {5}},
    };
    for (const Case& c : cases)
    {
        GlobalSettings settings;
        // The weight comes first and the diamonds second, here 10, 20, 30 and so on.
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            settings.dailyRewardSets.push_back({c.weights[i], static_cast<std::int32_t>(10 * (i + 1))});
        std::vector<int> wins(c.weights.size(), 0);
        for (std::int32_t roll = 0; roll < settings.TotalDailyRewardWeight(); ++roll)
            ++wins[static_cast<std::size_t>(settings.DrawDailyRewardDiamonds(roll).indexDrawn)];
        EXPECT_EQ(wins, c.winsPerSet);
    }
}

TEST(DailyRewardDraw, UnweightedTableGivesTheFirstSetAndAnEmptyOneNothing)
{
    GlobalSettings settings;
    // Both weights are 0, so no set has a share of the rolls and the draw falls back to the first
    // one, worth 5.
    settings.dailyRewardSets = {{0, 5}, {0, 10}};
    EXPECT_EQ(settings.DrawDailyRewardDiamonds().indexDrawn, 0);
    EXPECT_EQ(settings.DrawDailyRewardDiamonds().DrawnDiamonds(), 5);

    settings.dailyRewardSets.clear();
    Engine::LogCapture log;
    const auto draw = settings.DrawDailyRewardDiamonds();
    // An index of -1 marks a draw without a result. The amount is then 0, the other options are
    // empty and an error is logged.
    EXPECT_EQ(draw.indexDrawn, -1);
    EXPECT_EQ(draw.DrawnDiamonds(), 0);
    EXPECT_TRUE(draw.EnumerateOtherDiamonds().empty());
    EXPECT_FALSE(log.Errors().empty());
}

TEST(DailyRewardDraw, OtherDiamondsAreTheUndrawnOptionsInOrder)
{
    // Index 1 picks 10 from the three options, which leaves 5 and 20 in their old order.
    Brindell::Zintar2::Settings::DailyRewardDraw draw{1, {5, 10, 20}};
    EXPECT_EQ(draw.DrawnDiamonds(), 10);
    EXPECT_EQ(draw.EnumerateOtherDiamonds(), (std::vector<std::int32_t>{5, 20}));
}

TEST(SettingsSprites, SpriteTagsNameTheSpriteAndItsTint)
{
    // A sprite can be named by text, which is put in quotes, or by number, which is not. The flag
    // becomes 1 or 0.
    EXPECT_EQ(GlobalSettings::GetSpriteString("star", true), "<sprite name=\"star\" tint=1>");
    EXPECT_EQ(GlobalSettings::GetSpriteString(3, false), "<sprite index=3 tint=0>");
    // The label turns the field order round: the weight of 20 is given first but printed last.
    GlobalSettings::DailyRewardSet set{20, 50};
    EXPECT_EQ(set.EditorLabel(), "Diamonds 50 - weight: 20");
}

} // namespace
