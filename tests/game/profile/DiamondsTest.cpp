/*
 * Checks the diamond side of the player state: the split of the balance by source, the events and
 * reports a change raises, the daily reward, the free offers and the text form. Grants and
 * withdrawals write the new balance through an out parameter, which the tests compare after each
 * step. The time rules are tested by overriding the engine clock and the TZ variable, so they do
 * not depend on the machine's own time or zone.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "game/profile/PlayerState.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Brindell::Zintar2::SaveSystem;
using namespace std::chrono_literals;

namespace
{
// The fields are read as UTC whatever TZ says, so the tests give instants in UTC and change only
// the zone in which they are judged.
std::int64_t At(int _year, int _month, int _day, int _hour, int _minute, int _second = 0)
{
    return Engine::DateTime{_year, _month, _day, _hour, _minute, _second}.ToUnixSeconds();
}

class Diamonds : public ::testing::Test
{
  protected:
    // Without the tutorial flag CanTryDailyReward answers false, whatever the time.
    Diamonds() { state.HasSeenTutorial = true; }
    // Declared before the state, so it is built first and outlives it.
    ZtTest::ProfileContent content;
    PlayerState state;
};
} // namespace

TEST_F(Diamonds, TheBalanceTellsLevelRewardsOtherRewardsAndSpending)
{
    int balance = 0;
    // Gives L1-1 a record, since a level reward is granted only to a level that has one. A death
    // is enough.
    state.PushDeathResultForLevel("L1-1", ZtTest::Death(1, 0.0f));
    state.CommitLevelReward("L1-1", 40, balance);
    state.CashInDiamonds(40, balance);
    ASSERT_TRUE(state.TryAcquireCollectible(AcquisitionMethod::Purchased, "char_priced", 30, balance));
    // 40 from the level and 40 from elsewhere, less 30 spent.
    EXPECT_EQ(balance, 50);
    const DiamondBalanceComposition composition = state.GetDiamondBalanceComposition();
    EXPECT_EQ(composition.levelRewards, 40);
    EXPECT_EQ(composition.otherRewards, 40);
    EXPECT_EQ(composition.spent, 30);
    // Counts what was granted, 40 + 40, and is not lowered by the purchase.
    EXPECT_EQ(state.TotalCashedInDiamonds(), 80);

    state.CommitLevelReward("L9-9", 10, balance);
    EXPECT_EQ(balance, 50) << "a level without a record grants nothing";
    EXPECT_EQ(state.GetDiamondBalanceComposition().levelRewards, 40);
}

TEST_F(Diamonds, EveryGrantIsReportedAndRaisesTheBalanceEvent)
{
    std::vector<std::string> reported;
    // The event outlives this test and the handler captures locals by reference, so it has to be
    // unsubscribed at the end. Otherwise a later event would write into a destroyed vector.
    const auto subscription = Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Subscribe(
        [&](const std::string& _name,
            const std::vector<Brindell::Zintar2::App::AnalyticsParameter>& _parameters)
        {
            reported.push_back(_name + " " + std::get<std::string>(_parameters.at(0).value) + " " +
                               std::to_string(std::get<std::int64_t>(_parameters.at(1).value)));
        });
    int raised = 0;
    state.OnDiamondsBalanceChanged.Subscribe([&] { ++raised; });
    int balance = 0;
    state.CashInDiamonds(-5, balance);
    EXPECT_EQ(balance, -5) << "a negative grant lowers the balance";
    // A refused withdrawal leaves the balance alone and raises no event.
    EXPECT_FALSE(state.TryWithdrawDiamonds(1, balance));
    EXPECT_EQ(balance, -5);
    state.CashInDiamonds(20, balance);
    EXPECT_TRUE(state.TryWithdrawDiamonds(15, balance));
    EXPECT_EQ(balance, 0);
    // Two grants and one successful withdrawal, -5, 20 and -15, each raise the event. Only the
    // grants appear in the reports.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(reported, (std::vector<std::string>{"earn_virtual_currency diamonds -5",
                                                  "earn_virtual_currency diamonds 20"}));
    Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Unsubscribe(subscription);
}

TEST_F(Diamonds, TheDailyRewardComesAtLocalNoonOfALaterDayOrAFullDayLater)
{
    // Makes local noon the same as noon UTC, so the rows can be read as they stand.
    ZtTest::ScopedEnvironment zone("TZ", "UTC");
    struct Row
    {
        const char* name;
        std::int64_t last;
        std::int64_t now;
        bool due;
    };
    // Two ways lead to a reward: noon has passed on a later day, or 24 hours have gone by. 23:00
    // on the same day meets neither, and 10:00 the next day is due only by the second. A last
    // reward that lies in the future is not due.
    const Row rows[] = {
        {"next morning", At(2025, 3, 3, 20, 0), At(2025, 3, 4, 11, 59), false},
        {"next noon", At(2025, 3, 3, 20, 0), At(2025, 3, 4, 12, 0), true},
        {"same evening", At(2025, 3, 3, 20, 0), At(2025, 3, 3, 23, 0), false},
        {"a full day, before noon", At(2025, 3, 3, 10, 0), At(2025, 3, 4, 10, 0), true},
        {"clock set back", At(2025, 3, 4, 20, 0), At(2025, 3, 3, 13, 0), false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        state.lastDailyRewardTime = UtcDateTime::FromDateTime(Engine::DateTime::FromUnixSeconds(row.last));
        Engine::Clock::OverrideNow(row.now);
        EXPECT_EQ(state.CanTryDailyReward(), row.due);
    }
    state.HasSeenTutorial = false;
    EXPECT_FALSE(state.CanTryDailyReward()) << "not before the tutorial";
}

TEST_F(Diamonds, TheLocalNoonFollowsTheDevicesZone)
{
    // 20:00 UTC the day before, now 09:00 UTC, which is 12:00 in Moscow (UTC+3, no summer time).
    state.lastDailyRewardTime = UtcDateTime::FromDateTime({2025, 3, 3, 20, 0, 0});
    // Only 13 hours have passed, so the full-day rule cannot apply and the zone alone decides.
    Engine::Clock::OverrideNow(At(2025, 3, 4, 9, 0));
    {
        ZtTest::ScopedEnvironment zone("TZ", "UTC");
        EXPECT_FALSE(state.CanTryDailyReward());
    }
    ZtTest::ScopedEnvironment zone("TZ", "Europe/Moscow");
    EXPECT_TRUE(state.CanTryDailyReward());
}

TEST_F(Diamonds, ADailyRewardCommittedTwiceGrantsOnce)
{
    ZtTest::ScopedEnvironment zone("TZ", "UTC");
    // 25 hours make the reward due by the full-day rule at whatever hour the test's clock stands.
    state.lastDailyRewardTime = UtcDateTime::Now() - 25h;
    int balance = 0;
    state.CommitDailyReward(30, balance);
    EXPECT_EQ(balance, 30);
    // The first commit moved the last reward time to now, so this one is no longer due and adds
    // nothing.
    state.CommitDailyReward(30, balance);
    EXPECT_EQ(balance, 30);
    EXPECT_EQ(state.lastDailyRewardTime, UtcDateTime::Now());
    state.ResetDailyDate();
    EXPECT_TRUE(state.CanTryDailyReward());
}

TEST_F(Diamonds, FreeOffersComeInThreesWithFiveMinutesBetween)
{
    const std::int64_t start = ZtTest::PINNED_NOW;
    // The check has a side effect: it is what fills the offers up to three.
    EXPECT_TRUE(state.CanTryDiamondPurchase()) << "a new profile is refilled at its first check";
    EXPECT_EQ(state.remainingDiamondPurchase, 3);
    int balance = 0;
    for (int offer = 0; offer < 3; ++offer)
        state.CommitDiamondPurchase(10, balance);
    EXPECT_EQ(balance, 30);
    EXPECT_EQ(state.remainingDiamondPurchase, 0);
    state.CommitDiamondPurchase(10, balance);
    EXPECT_EQ(balance, 30) << "no fourth offer";

    // 299 of the 300 seconds have passed, which leaves one.
    Engine::Clock::OverrideNow(start + 4 * 60 + 59);
    EXPECT_FALSE(state.CanTryDiamondPurchase());
    EXPECT_EQ(state.NextAvailableDiamondPurchase(), std::chrono::seconds(1));
    Engine::Clock::OverrideNow(start + 5 * 60);
    EXPECT_LE(state.NextAvailableDiamondPurchase().count(), 0);
    // Cleared so that the check below can show that the refill does not set it again.
    state.isDirty = false;
    EXPECT_TRUE(state.CanTryDiamondPurchase());
    EXPECT_EQ(state.remainingDiamondPurchase, 3);
    EXPECT_FALSE(state.isDirty) << "the refill itself is not a change to save";
}

TEST(DiamondText, DigitsComeInGroupsOfThree)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int. It has
    // no positive counterpart either, so its digits cannot be had by negating it as an int.
    const std::pair<int, const char*> rows[] = {
        {0, "0"},          {999, "999"},
        {1000, "1 000"},   {1234567, "1 234 567"},
        {-1500, "-1 500"}, {-2147483647 - 1, "-2 147 483 648"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(PlayerState::DiamondsToString(value), text);
}
