/*
 * Follows an unlocked achievement from its key to the profile and on to the registered handlers,
 * then checks the JSON export of achievement texts. AchievementsHelpers turns keys into ids,
 * records them in the profile and passes on what is new; a recording handler, and in one test the
 * Google Play Games handler over a fake service, stand at the receiving end. The managers and that
 * handler keep state shared by the whole process, so the fixture resets them before and after each
 * of its tests. The export tests need none of this and run without the fixture.
 */
#include "tests/game/app/ServicesFixture.h"
#include "tests/support/FakeGamesService.h"
#include "tests/support/LogCount.h"

#include "brindell/Social/Runtime-GooglePlayGames/GooglePlayGamesAchievementHandler.h"
#include "brindell/Social/Runtime/Achievements/AchievementDatabase.h"
#include "brindell/Social/Runtime/Achievements/AchievementManager.h"
#include "brindell/Social/Runtime/Achievements/SerializableAchievementDatabase.h"
#include "brindell/Social/Runtime/SocialManager.h"
#include "game/app/AchievementsHelpers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Brindell::Social::AchievementDefinition;
using Brindell::Social::AchievementManager;
using Brindell::Social::GooglePlayGamesAchievementHandler;
using Brindell::Social::SerializableAchievement;
using Brindell::Social::SerializableAchievementDatabase;
using Brindell::Zintar2::App::AchievementKey;
using Brindell::Zintar2::App::AchievementsHelpers;

namespace
{
// Writes down what reaches it, one line a call.
class RecordingHandler : public Brindell::Social::IAchievementHandler
{
  public:
    void UnlockAchievement(const AchievementDefinition& _definition) override
    {
        calls.push_back("unlock " + _definition.Id());
    }
    void UnlockAchievementsWhenReady(const std::vector<const AchievementDefinition*>& _definitions) override
    {
        // A batch makes one line with its ids in the order given, so a test can tell it from the
        // same ids unlocked one by one.
        std::string line = "batch";
        for (const AchievementDefinition* definition : _definitions)
            line += " " + definition->Id();
        calls.push_back(line);
    }
    void LockAchievement(const AchievementDefinition& _definition) override
    {
        calls.push_back("lock " + _definition.Id());
    }
    bool SupportsSingleCallAllAchievementLocking() const override { return false; }
    void LockAllAchievements() override { calls.push_back("lock all"); }

    std::vector<std::string> calls;
};

class Achievements : public ZtTest::ServicesFixture
{
  protected:
    Achievements()
    {
        AchievementManager::Reset();
        GooglePlayGamesAchievementHandler::Reset();
        Brindell::Social::SocialManager::Reset();
        // Registered after the resets, so the recorder starts as the sole handler; the sign-in
        // test counts on this when it expects two.
        AchievementManager::RegisterAchievementHandler(&recorder);
    }
    // The manager holds the recorder's bare address, and members are destroyed only after this
    // body has run. Resetting here therefore drops the address while the recorder still exists.
    ~Achievements() override
    {
        GooglePlayGamesAchievementHandler::Reset();
        AchievementManager::Reset();
        Brindell::Social::SocialManager::Reset();
        Engine::Services::GamesService::SetCurrent(nullptr);
    }
    // Installs a fake as the current games service and returns a reference for the test to steer
    // it. The reference is taken before the move, since the pointer is empty afterwards. The
    // service slot owns the fake, so the reference holds until SetCurrent is called again, here in
    // the destructor.
    ZtTest::FakeGamesService& PutGamesService()
    {
        auto fake = std::make_unique<ZtTest::FakeGamesService>();
        ZtTest::FakeGamesService& kept = *fake;
        Engine::Services::GamesService::SetCurrent(std::move(fake));
        return kept;
    }

    RecordingHandler recorder;
};

TEST_F(Achievements, AKeyUnlockedTwiceIsRecordedOnceAndReachesTheHandlersOnce)
{
    AchievementsHelpers::UnlockAchievement(AchievementKey::FirstLevel);
    AchievementsHelpers::UnlockAchievement(AchievementKey::FirstLevel);
    AchievementsHelpers::UnlockAchievements(
        {AchievementKey::FirstLevel, AchievementKey::Diamonds_500, AchievementKey::Diamonds_500});
    EXPECT_EQ(Profile().UnlockedAchievementIds(), (std::vector<std::string>{"first_level", "diamonds_500"}));
    // The second single unlock finds the id in the profile and sends nothing. The batch then loses
    // first_level as already known and one of the two diamonds_500 as a duplicate, leaving a
    // single id.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"unlock first_level", "batch diamonds_500"}));
    EXPECT_TRUE(Profile().isDirty);
}

TEST_F(Achievements, ABatchWithAKeyTheSettingsDoNotKnowRecordsNothing)
{
    // FirstLevel stands before the unknown key and is valid, yet it is not recorded either: one
    // unknown key stops the batch before anything is written or sent.
    AchievementsHelpers::UnlockAchievements(
        {AchievementKey::FirstLevel, AchievementKey::AThousandDeaths, AchievementKey::Credits});
    EXPECT_TRUE(log.Contains("Achievement key AThousandDeaths cannot be found in global configuration"));
    EXPECT_TRUE(Profile().UnlockedAchievementIds().empty());
    EXPECT_TRUE(recorder.calls.empty());

    AchievementsHelpers::UnlockAchievement(AchievementKey::AThousandDeaths);
    // One entry from the batch and one from the single call: a repeated failure is logged again.
    EXPECT_EQ(ZtTest::CountLogEntries(log, "AThousandDeaths cannot be found"), 2);
    EXPECT_TRUE(Profile().UnlockedAchievementIds().empty());
}

TEST_F(Achievements, AnInGameOnlyAchievementStaysInTheProfile)
{
    AchievementsHelpers::UnlockAchievement(AchievementKey::Credits);
    AchievementsHelpers::UnlockAchievements(
        {AchievementKey::Credits, AchievementKey::UltimateSurvivor_3Stars});
    EXPECT_TRUE(Profile().IsAchievementUnlocked("credits"));
    EXPECT_TRUE(Profile().IsAchievementUnlocked("survivor"));
    // The single unlock of Credits left no line at all. In the batch Credits is dropped as already
    // unlocked, so only survivor goes out.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"batch survivor"});

    // Unlike an unlock, a resend passes on ids the profile already has. The profile now holds both
    // credits and survivor, so here it is the in-game-only rule alone that keeps credits back.
    AchievementsHelpers::ResendUnlockedAchievements();
    EXPECT_EQ(recorder.calls.back(), "batch survivor") << "re-sent at start, still without the in-game one";
}

TEST_F(Achievements, SignedOutUnlocksWaitInOneRetryChainAndAreReportedOnceAfterSignIn)
{
    ZtTest::FakeGamesService& games = PutGamesService();
    GooglePlayGamesAchievementHandler::Init();
    GooglePlayGamesAchievementHandler::Init();
    GooglePlayGamesAchievementHandler* handler = GooglePlayGamesAchievementHandler::Instance();
    // The recorder and the Google Play Games handler: the second Init adds nothing.
    EXPECT_EQ(AchievementManager::Handlers().size(), 2u) << "the handler registers once";

    AchievementsHelpers::UnlockAchievement(AchievementKey::FirstLevel);
    AchievementsHelpers::UnlockAchievement(AchievementKey::UltimateSurvivor_3Stars);
    AchievementsHelpers::UnlockAchievement(AchievementKey::Diamonds_500); // no store id: skipped
    // Offers first_level and survivor to the handler again while both are still waiting, which
    // must not queue them twice.
    AchievementsHelpers::ResendUnlockedAchievements();
    for (int second = 0; second < 30; ++second)
        RunFrames(30);
    EXPECT_TRUE(handler->IsRetrying());
    EXPECT_EQ(handler->Pending().size(), 2u) << "each achievement waits once, whatever the number of calls";
    EXPECT_TRUE(games.reports.empty());

    games.signedIn = true;
    // No new unlock is made after signing in: the retry already running finds the change within
    // these 20 frames and reports in the order of unlocking.
    RunFrames(20);
    EXPECT_EQ(games.reports, (std::vector<std::string>{"gpg_first@100", "gpg_survivor@100"}));
    EXPECT_FALSE(handler->IsRetrying());
    // Runs on well past the last report to show that nothing is sent a second time.
    RunFrames(60);
    EXPECT_EQ(games.reports.size(), 2u);

    AchievementsHelpers::UnlockAchievement(AchievementKey::Credits); // in-game only
    // Called on the manager directly, this skips the helper's check of the profile, so an
    // achievement already unlocked is reported again. No frame runs in between, and the total of
    // three shows that Credits added no report.
    AchievementManager::UnlockAchievement("first_level");
    EXPECT_EQ(games.reports.back(), "gpg_first@100") << "signed in, a report goes out at once";
    EXPECT_EQ(games.reports.size(), 3u);
}

TEST_F(Achievements, TheDefinitionsComeFromTheDatabase)
{
    const auto* database =
        Brindell::Collections::Definitions::GameConfig::GetDatabase<Brindell::Social::AchievementDatabase>(
            std::string("_achievements"));
    ASSERT_NE(database, nullptr);
    const AchievementDefinition* survivor = (*database)["survivor"];
    ASSERT_NE(survivor, nullptr);
    EXPECT_TRUE(survivor->IsHidden);
    EXPECT_EQ(survivor->Points(), std::optional<int>(50));
    EXPECT_EQ(survivor->I18nKey(), "achievement.survivor.name");
    // Points left unset come back as an empty optional, distinct from a score of zero.
    EXPECT_EQ((*database)["first_level"]->Points(), std::nullopt);
}

TEST(AchievementExport, AnAchievementWithoutHiddenFlagOrPointsLeavesTheirLinesOut)
{
    SerializableAchievement achievement;
    achievement.key = "first_level";
    achievement.AddLocalizedData("en", "A", "Win a level.");
    achievement.AddLocalizedData("fr", "Premier", "Gagne un niveau.");
    // The argument is the nesting depth, two spaces a level: at 1 the braces stand at two spaces
    // and the keys at four. The one-letter name is padded to two characters with a no-break space
    // (bytes C2 A0 in UTF-8), while descriptions are left as they are.
    EXPECT_EQ(achievement.ToJson(1), "  {\n"
                                     "    \"key\": \"first_level\",\n"
                                     "    \"name\": {\n"
                                     "      \"en\": \"A\xC2\xA0\",\n"
                                     "      \"fr\": \"Premier\"\n"
                                     "    },\n"
                                     "    \"description\": {\n"
                                     "      \"en\": \"Win a level.\",\n"
                                     "      \"fr\": \"Gagne un niveau.\"\n"
                                     "    }\n"
                                     "  }");
    achievement.hidden = true;
    achievement.points = 25;
    const std::string withBoth = achievement.ToJson(0);
    // The line break before and the comma after show that both lines stand between other fields,
    // in this order.
    EXPECT_NE(withBoth.find("\n  \"hidden\": true,\n  \"points\": 25,\n"), std::string::npos) << withBoth;
}

TEST(AchievementExport, TextsAreEscapedPaddedAndCutByCharacter)
{
    struct Case
    {
        std::string text;
        std::string expectedName;
    };
    // Names are padded to two characters, counted as characters and not bytes: "é" takes two bytes
    // but still gets one no-break space, and an empty name gets two.
    for (const Case& c :
         {Case{"Back\\slash \"quoted\"", "Back\\slash \"quoted\""},
          Case{"tab\there\nline", "tab\there\nline"}, Case{"é", "é\xC2\xA0"}, Case{"", "\xC2\xA0\xC2\xA0"}})
    {
        SerializableAchievementDatabase database(10);
        SerializableAchievement achievement;
        achievement.key = "k\"ey";
        achievement.AddLocalizedData("en", c.text, c.text);
        database.achievements.push_back(achievement);
        const std::string json = database.ToJson();
        // With the last argument false a parse error gives a discarded value instead of an
        // exception, so the assert below can print the faulty text.
        const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << json;
        // The 10 given to the constructor comes out as the default points.
        EXPECT_EQ(parsed["defaults"], nlohmann::json::parse(R"({"hidden":false,"points":10})"));
        EXPECT_EQ(parsed["achievements"][0]["key"], "k\"ey");
        EXPECT_EQ(parsed["achievements"][0]["name"]["en"], c.expectedName);
        EXPECT_EQ(parsed["achievements"][0]["description"]["en"], c.text);
    }

    std::string description;
    for (int index = 0; index < 250; ++index)
        description += index % 2 == 0 ? "ü" : "x";
    const std::string cut = SerializableAchievement::Cut(description, 200);
    // Cutting at 200 bytes would stop after 133 characters: 66 pairs of three bytes and one more
    // "ü".
    EXPECT_EQ(cut, description.substr(0, 300)) << "200 characters, 100 of them two bytes long";
    EXPECT_EQ(SerializableAchievement::Cut("short", 200), "short");
}
} // namespace
