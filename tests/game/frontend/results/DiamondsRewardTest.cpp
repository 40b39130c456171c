/*
 * Checks how the money screen shows a grant of diamonds and when it commits it. A grant takes its
 * type and level from the screen's fields, flies up to twenty diamonds to the counter, then
 * commits and raises OnDiamondsEnded. Level rewards differ: the profile records them before the
 * show, so the screen only counts them up. The fixture writes balance changes and ends into one
 * list of texts, which lets the tests compare their order as well as their number.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/app/AudioManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/profile/LevelVictoryResult.h"
#include "game/profile/PlayerState.h"

#include <algorithm>

using namespace ZtTest;
using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::Sound;
using Brindell::Zintar2::FrontEnd::CommitType;
using Brindell::Zintar2::FrontEnd::MoneyManager;
using Brindell::Zintar2::FrontEnd::UIElements;
using Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager;
using Brindell::Zintar2::SaveSystem::UtcDateTime;

namespace
{
class DiamondsReward : public ScreensFixture
{
  protected:
    DiamondsReward()
    {
        money->OnDiamondsEnded.Subscribe(
            [this](CommitType _type)
            {
                // Records the balance and the type as a listener sees them at that moment. The
                // entry therefore proves that the commit came before the event and that the type
                // had not yet been reset.
                events.push_back("ended " + std::to_string(static_cast<int>(_type)) + " balance " +
                                 std::to_string(Profile().Diamonds) + " next " +
                                 std::to_string(static_cast<int>(money->commitType)));
            });
        Profile().OnDiamondsBalanceChanged.Subscribe([this] { events.push_back("balance changed"); });
        // The level has a saved record, so that its reward can be committed.
        Brindell::Zintar2::SaveSystem::LevelVictoryResult won;
        won.unlockedStars = 1;
        won.roomCount = 3;
        Brindell::Zintar2::SaveSystem::LevelProgression progression;
        Profile().PushVictoryResultForLevel("L1", won, progression);
        // Drops whatever the setup itself caused, so a test's list starts empty.
        events.clear();
    }
    // The counter as it reads after each frame until the grant ends.
    std::vector<int> CountUntilEnded(int _limit = 200)
    {
        std::vector<int> readings;
        for (int frame = 0; frame < _limit && money->IsAnimating(); ++frame)
        {
            Frames(1);
            // Repeats are dropped, so the list holds only the counter's changes. Its last entry
            // can be the committed balance rather than a counted step.
            if (readings.empty() || readings.back() != money->PlayerDiamonds())
                readings.push_back(money->PlayerDiamonds());
        }
        return readings;
    }
    int ActiveParts() const
    {
        // A flying diamond is an active element of the pool; the others are inactive.
        return static_cast<int>(std::count_if(money->moneyParts.begin(), money->moneyParts.end(),
                                              [](const auto* _part)
                                              { return _part->Element().ActiveSelf(); }));
    }
    std::vector<std::string> events;
};
} // namespace

TEST_F(DiamondsReward, EachGrantFliesItsDiamondsAndIsCommittedOnceAtTheEnd)
{
    struct Case
    {
        CommitType type;
        int diamonds;
        int flying;
        // The share each flying diamond adds when it lands: 1000 diamonds over 20 flights make 50
        // each, and 7 over 7 make 1.
        int stepPerLanding;
        const char* text;
    };
    // A pool of 20 flying diamonds.
    const Case cases[] = {
        {CommitType::Daily, 7, 7, 1, "victory.money.dailyBonus.text"},
        {CommitType::Purchase, 1000, 20, 50, "victory.money.purchase.text"},
        {CommitType::Level, 0, 0, 0, "victory.money.levelCompleted.youwin.text"},
        {CommitType::Level, 3, 3, 1, "victory.money.levelCompleted.youwin.text"},
    };
    ASSERT_EQ(money->moneyParts.size(), 20u);
    for (const Case& row : cases)
    {
        // Read anew for each case, because the cases build on each other's balance, and before the
        // level's reward is recorded, because the counter has to start from the old value.
        const int before = Profile().Diamonds;
        // A level's diamonds are recorded with its victory; the screen only shows them.
        const bool recorded = row.type == CommitType::Level;
        if (recorded)
        {
            // Filled in by the call and not needed here.
            int balance = 0;
            Profile().CommitLevelReward("L1", row.diamonds, balance);
        }
        events.clear();
        // Show is given only the amount, so the type and the level have to be in place before it
        // is called. The type has to be set for each case because it goes back to Level after a
        // grant.
        money->commitType = row.type;
        money->levelId = "L1";
        money->Show(row.diamonds);
        EXPECT_TRUE(money->IsAnimating());
        Seconds(0.5);
        // Only the end of the text is compared, so anything the label puts in front of it does not
        // matter.
        EXPECT_TRUE(money->winText->label->Text().ends_with(row.text)) << money->winText->label->Text();
        // Nothing is committed while the diamonds are shown and fly, and the counter starts from the
        // balance before them.
        Seconds(1.9);
        // At 2.4 s a level's diamonds are already in the profile, while those of a daily gift or a
        // purchase are still missing.
        EXPECT_EQ(Profile().Diamonds, before + (recorded ? row.diamonds : 0)) << row.diamonds;
        EXPECT_EQ(money->PlayerDiamonds(), before) << row.diamonds;
        EXPECT_EQ(ActiveParts(), row.flying) << row.diamonds;
        const std::vector<int> readings = CountUntilEnded();
        ASSERT_FALSE(money->IsAnimating());
        EXPECT_EQ(Profile().Diamonds, before + row.diamonds);
        EXPECT_EQ(money->PlayerDiamonds(), before + row.diamonds);
        // The counter counts up by the landing's share (several may land in one frame); the committed
        // balance replaces the count.
        for (std::size_t i = 1; i < readings.size(); ++i)
        {
            const int step = readings[i] - readings[i - 1];
            EXPECT_GT(step, 0) << row.diamonds;
            // With shares of 50 a step may be 50, 100 or more, depending on how many diamonds land
            // in the same frame. The minimum of 1 avoids a remainder by zero for the grant of
            // nothing.
            EXPECT_EQ(step % std::max(row.stepPerLanding, 1), 0) << row.diamonds << " step " << step;
        }
        std::vector<std::string> expected = {"ended " + std::to_string(static_cast<int>(row.type)) +
                                             " balance " + std::to_string(before + row.diamonds) + " next " +
                                             std::to_string(static_cast<int>(row.type))};
        // A level's balance changed before the list was cleared, so only its end is left. The
        // other grants change the balance first and then end.
        if (!recorded)
            expected.insert(expected.begin(), "balance changed");
        EXPECT_EQ(events, expected) << row.diamonds;
        EXPECT_EQ(money->commitType, CommitType::Level);
    }
}

TEST_F(DiamondsReward, TheDailyGrantRecordsItsTimeAndAGrantOfNothingCommitsAtHalfASecond)
{
    money->ShowForDaily(7);
    CountUntilEnded();
    EXPECT_FALSE(Profile().CanTryDailyReward());

    money->ShowForVictory("L1", 0);
    // With nothing to fly the grant is still running at 2.55 s and is over by 2.9 s.
    Seconds(2.55);
    EXPECT_TRUE(money->IsAnimating());
    Seconds(0.35);
    EXPECT_FALSE(money->IsAnimating());
}

TEST_F(DiamondsReward, ARefusedGrantFliesNothingAndStillEnds)
{
    struct Case
    {
        const char* what;
        CommitType type;
        // Puts the profile into the state in which a grant of this type is turned down.
        std::function<void()> refuse;
    };
    const Case cases[] = {
        {"a purchase without tries left", CommitType::Purchase,
         []
         {
             Profile().remainingDiamondPurchase = 0;
             Profile().lastDiamondPurchase = UtcDateTime::Now();
         }},
        {"a second daily gift the same day", CommitType::Daily,
         [] { Profile().lastDailyRewardTime = UtcDateTime::Now(); }},
        {"a level never won", CommitType::Level, [] {}},
    };
    for (const Case& row : cases)
    {
        events.clear();
        AudioManager::Reset();
        row.refuse();
        const int before = Profile().Diamonds;
        money->commitType = row.type;
        // Set for every case but it matters only for the level one, which needs no other
        // preparation because this level has no saved victory.
        money->levelId = "NeverWon";
        money->Show(1000);
        // No show of diamonds that would not be added: the grant ends at once with the balance unchanged.
        EXPECT_FALSE(money->IsAnimating()) << row.what;
        // A single entry: the end is still reported, so listeners are not left waiting, but there
        // is no balance change before it.
        EXPECT_EQ(events, std::vector<std::string>{"ended " + std::to_string(static_cast<int>(row.type)) +
                                                   " balance " + std::to_string(before) + " next " +
                                                   std::to_string(static_cast<int>(row.type))})
            << row.what;
        // Longer than a real grant's show, so a late sound, flight or commit would still be
        // caught.
        Seconds(3.0);
        EXPECT_EQ(Profile().Diamonds, before) << row.what;
        EXPECT_EQ(AudioManager::PlayedSounds(), std::vector<Sound>{}) << row.what;
        EXPECT_EQ(money->mainContainer->alpha, 0.0f) << row.what;
    }
}

TEST_F(DiamondsReward, ANewGrantDuringAGrantCommitsTheFirstOneBeforeItStarts)
{
    const int before = Profile().Diamonds;
    money->ShowForDaily(10);
    Seconds(1.0);
    // A victory records its diamonds, then shows them.
    int balance = 0;
    Profile().CommitLevelReward("L1", 4, balance);
    money->ShowForVictory("L1", 4);
    // The daily diamonds are in the profile now, beside the level's.
    EXPECT_EQ(Profile().Diamonds, before + 14);
    // In order: the balance change from recording the level, the one from committing the daily
    // grant early, and the end of that daily grant.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[2].starts_with("ended 0"));
    // The profile already holds all 14, but the counter starts four lower so that the level's
    // diamonds can still be counted up. It must not add them to the profile a second time.
    EXPECT_EQ(money->PlayerDiamonds(), before + 10) << "the counter counts the level's four from there";
    CountUntilEnded();
    EXPECT_EQ(Profile().Diamonds, before + 14);
    EXPECT_EQ(money->PlayerDiamonds(), before + 14);
}

TEST_F(DiamondsReward, FlightsLastFromHalfASecondToOneAndAQuarterAndNeverDivideByZero)
{
    const float shortest = money->MinTrajectoryLength();
    const float longest = money->MaxTrajectoryLength();
    ASSERT_LT(shortest, longest);
    EXPECT_FLOAT_EQ(money->ComputeDuration(shortest), 0.5f);
    EXPECT_FLOAT_EQ(money->ComputeDuration(longest), 1.25f);

    // A screen whose paths all measured the same: every flight takes the shortest time.
    Engine::GameObject* host = Engine::GameObject::Create("Lone");
    // A component without measured paths has equal shortest and longest lengths. Scaling by their
    // difference would divide by zero, so this case falls back to 0.5 s whatever the length
    // passed.
    auto* lone = host->AddComponent<MoneyManager>();
    EXPECT_FLOAT_EQ(lone->ComputeDuration(100.0f), 0.5f);
}

TEST_F(DiamondsReward, TheCounterFollowsItsFlagAndTheCollectShowsItAgain)
{
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, false);
    // Checked without running a frame: the counter follows the flag at once.
    EXPECT_EQ(money->counterContainer->alpha, 0.0f);
    money->ShowForDaily(5);
    Seconds(2.4);
    // The grant turns the flag itself back on, not just the counter's alpha, so the counter
    // remains allowed to show.
    EXPECT_TRUE(UIElementsVisibilityManager::CanBeVisible(UIElements::MoneyCounter));
    EXPECT_EQ(money->counterContainer->alpha, 1.0f);
}
