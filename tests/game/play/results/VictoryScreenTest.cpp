/*
 * Checks the victory screen's room count, its star timing and where the closing tap leads. The
 * fixture writes each of the screen's three events into one list of routes, so a test sees which
 * was raised and how often. Play runs the animation frame by frame and notes when stars light and
 * when a tap is first accepted. Taps and the back key have an effect only after the count has
 * finished.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/profile/LevelProgressionImprovements.h"

using namespace ZtTest;
using Brindell::Zintar2::FrontEnd::CommitType;
using Brindell::Zintar2::Game::VictoryManager;
using Brindell::Zintar2::Game::VictoryOutcome;
using Brindell::Zintar2::SaveSystem::LevelProgressionImprovements;

namespace
{
class VictoryScreen : public ScreensFixture
{
  protected:
    VictoryScreen()
    {
        victory = screens.victory;
        victory->OnVictoryEnded.Subscribe([this] { routes.push_back("ended"); });
        victory->OnDiamondsRequested.Subscribe(
            [this](int _diamonds, CommitType _type)
            {
                routes.push_back("diamonds " + std::to_string(_diamonds) + " " +
                                 std::to_string(static_cast<int>(_type)));
            });
        victory->OnGoldCubeRequested.Subscribe([this](const VictoryOutcome&) { routes.push_back("gold"); });
        // Play takes an alpha above zero as a lit star, so the stars have to start dark.
        for (int i = 0; i < 3; ++i)
            victory->stars[static_cast<std::size_t>(i)]->alpha = 0.0f;
    }
    // The time each star lights, in seconds from the start, and when the tap is taken.
    struct Timeline
    {
        std::vector<double> stars;
        // Stays at -1 if the screen never waits for a tap, which fails the comparison with each
        // expected time.
        double tap = -1.0;
        std::string label;
    };
    // Samples the screen after every one of 180 frames, so a noted time can be late by up to a
    // frame. The tests allow 0.05 s for that.
    Timeline Play(int _rooms, std::array<int, 3> _steps, VictoryOutcome _outcome = {})
    {
        Timeline timeline;
        victory->Animate(_rooms, _outcome, _steps);
        const double start = Engine::Time::time;
        for (int frame = 0; frame < 30 * 6; ++frame)
        {
            Frames(1);
            const double now = Engine::Time::time - start;
            // Starts at the first star not yet noted, so each is timed once, and two lighting in
            // the same frame are both caught. This relies on the stars lighting in index order.
            for (std::size_t star = timeline.stars.size(); star < 3; ++star)
                if (victory->stars[star]->alpha > 0.0f)
                    timeline.stars.push_back(now);
            if (timeline.tap < 0.0 && victory->IsWaitingForTap())
                timeline.tap = now;
        }
        timeline.label = victory->scoreText->Text();
        return timeline;
    }
    VictoryManager* victory = nullptr;
    std::vector<std::string> routes;
};
} // namespace

TEST_F(VictoryScreen, CountsTheRoomsUpAndLightsOneStarPerSegment)
{
    struct Case
    {
        int rooms;
        std::array<int, 3> steps;
        std::vector<double> stars;
        double tap;
        const char* label;
    };
    // The times fit half a second per full segment. With 19 rooms the count stops nine tenths into
    // the second segment, 0.45 s after the star at 1.1, so the tap comes at 1.55. With 10 rooms it
    // still comes 0.25 s after the star. The 220 rooms beyond the third star of the 250 row take
    // one second in all, from 2.1 to 3.1.
    const Case cases[] = {
        {30, {10, 10, 10}, {1.1, 1.6, 2.1}, 2.35, "30"},
        {15, {10, 10, 10}, {1.1}, 1.35, "15"},
        {10, {10, 10, 10}, {1.1}, 1.35, "10"},
        {19, {10, 10, 10}, {1.1}, 1.55, "19"},
        {250, {10, 10, 10}, {1.1, 1.6, 2.1}, 3.1, "250"},
        {5, {5, 5, 5}, {1.1}, 1.35, "05"},
    };
    for (const Case& row : cases)
    {
        const Timeline timeline = Play(row.rooms, row.steps);
        // The loop below indexes the noted stars by the expected count, so a mismatch has to stop
        // the test here.
        ASSERT_EQ(timeline.stars.size(), row.stars.size()) << row.rooms;
        for (std::size_t star = 0; star < row.stars.size(); ++star)
            EXPECT_NEAR(timeline.stars[star], row.stars[star], 0.05) << row.rooms << " star " << star + 1;
        EXPECT_NEAR(timeline.tap, row.tap, 0.05) << row.rooms;
        EXPECT_EQ(timeline.label, row.label) << row.rooms;
        victory->HideWithoutDiamonds();
    }
}

TEST_F(VictoryScreen, TheCountKeepsTwoDigitsBelowTenInEverySegment)
{
    // A first star at 5 counts 00 to 05 and then 06, never 6: the number keeps its width while it runs.
    struct Case
    {
        float value;
        int before;
        const char* label;
    };
    // 3.999 after 5 must read 09, so the fraction is not simply cut off to 08, and 1 after 99
    // widens the label to three digits.
    for (const Case& row :
         {Case{0.0f, 0, "00"}, Case{5.0f, 0, "05"}, Case{1.0f, 5, "06"}, Case{3.999f, 5, "09"},
          Case{5.0f, 5, "10"}, Case{10.0f, 0, "10"}, Case{1.0f, 99, "100"}})
        EXPECT_EQ(VictoryManager::ScoreLabel(row.value, row.before), row.label)
            << row.value << " after " << row.before;
}

TEST_F(VictoryScreen, TheTapRoutesToTheGoldCubeTheDiamondsOrTheEnd)
{
    struct Case
    {
        LevelProgressionImprovements improvements;
        const char* expected;
    };
    // Gold is tested before the rest: 22 | 1 holds both the gold and the star bits and still goes
    // to the gold cube. All rows carry 12 diamonds, so a better time alone ends the screen in
    // spite of them.
    const Case cases[] = {
        {LevelProgressionImprovements::Gold, "gold"},
        {static_cast<LevelProgressionImprovements>(22 | 1), "gold"},
        {LevelProgressionImprovements::Stars, "diamonds 12 1"},
        {LevelProgressionImprovements::Time, "ended"},
        {LevelProgressionImprovements::None, "ended"},
    };
    for (const Case& row : cases)
    {
        // The list belongs to the fixture and would otherwise still hold the previous row's route.
        routes.clear();
        VictoryOutcome outcome;
        outcome.improvements = row.improvements;
        outcome.diamonds = 12;
        victory->Animate(12, outcome, {4, 4, 4});
        // Taps during the count are not taken.
        Seconds(1.0);
        victory->OnFullScreenButtonClicked();
        EXPECT_TRUE(routes.empty()) << row.expected;
        Seconds(3.0);
        victory->OnFullScreenButtonClicked();
        // A second tap must not raise another event; the list has to hold exactly one entry.
        victory->OnFullScreenButtonClicked();
        EXPECT_EQ(routes, std::vector<std::string>{row.expected});
    }
}

TEST(VictoryOutcomeImprovement, AnyFlagOfTheRecordIsAnImprovementAndNoneIsNot)
{
    // A better time counts as an improvement here, although the tap after it leads straight to the
    // end.
    for (const auto& [flags, improved] : std::vector<std::pair<LevelProgressionImprovements, bool>>{
             {LevelProgressionImprovements::None, false},
             {LevelProgressionImprovements::Stars, true},
             {LevelProgressionImprovements::Time, true},
             {LevelProgressionImprovements::BestReactionTime, true},
             {LevelProgressionImprovements::Gold, true}})
    {
        VictoryOutcome outcome;
        outcome.improvements = flags;
        EXPECT_EQ(outcome.HasImproved(), improved) << static_cast<int>(flags);
    }
}

TEST_F(VictoryScreen, TheBackKeyTapsOnceTheCountHasFinished)
{
    victory->Animate(10, {}, {10, 10, 10});
    Seconds(0.5);
    // Ten rooms accept a tap from about 1.35 s, so at 0.5 s the key is not taken and at 2.5 s it
    // is.
    EXPECT_FALSE(PressBack());
    Seconds(2.0);
    EXPECT_TRUE(PressBack());
    EXPECT_EQ(routes, std::vector<std::string>{"ended"});
}
