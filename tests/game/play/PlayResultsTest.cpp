/*
 * Plays short levels to a victory or a death and checks what is left behind: the level's
 * progression, the strike, the achievements and the analytics events. Swipes go through the
 * fixture to the manager, and the results are read back from the profile, from the manager's last
 * victory or from the outcome caught off the victory signal. The profile and the trace outlive a
 * single Start, so a test that plays several cases renews whichever of them its checks depend on.
 * Results are read after the trace or the manager shows that the level has ended.
 */
#include "tests/game/play/PlayFixture.h"

#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/LevelProgressionImprovements.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <limits>

using namespace ZtTest;
using Brindell::Zintar2::SaveSystem::LevelProgression;
using Brindell::Zintar2::SaveSystem::LevelProgressionImprovements;

namespace
{
class PlayResults : public PlayFixture
{
  protected:
    PlayResults()
    {
        // A second handler beside the fixture's own: the same signal writes the "victory" entry,
        // so once a test has waited for that entry, outcome is filled as well.
        manager->OnVictoryAnimationRequested.Subscribe(
            [this](int, const Brindell::Zintar2::Game::VictoryOutcome& _outcome, const std::array<int, 3>&)
            { outcome = _outcome; });
    }
    void PlayUp(int _swipes)
    {
        // An assertion failing here ends the helper, not the test. With 0 swipes the level is left
        // in its opening room.
        for (int swipe = 0; swipe < _swipes; ++swipe)
            ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
    }
    LevelProgression Progression(const std::string& _gameId)
    {
        LevelProgression progression;
        // A missing record fails the test but does not stop it; the caller then gets a default
        // progression.
        EXPECT_TRUE(Profile().TryGetProgressionForLevel(_gameId, progression)) << _gameId;
        return progression;
    }
    Brindell::Zintar2::Game::VictoryOutcome outcome;
};
} // namespace

TEST_F(PlayResults, AVictoryPushesItsStarsGoldTimeAndReactionsAndUnlocksTheNextLevel)
{
    Start("l1"); // 4 rooms, thresholds 2 3 4, unlocks L2
    // One swipe more than the level has rooms: the first answers the built-in opening room, the
    // other four rooms 0 to 3. The opening room adds nothing to the counts, hence 4 reactions and
    // a strike of 4 below.
    PlayUp(5);
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory 4"); }));
    const LevelProgression progression = Progression("L1");
    EXPECT_EQ(progression.unlockedStars, 3);
    EXPECT_TRUE(progression.gold);
    EXPECT_EQ(progression.bestRoomCount, 4);
    EXPECT_NEAR(progression.bestTimeSeconds, manager->CurrentLevelPlayTime(), 1e-4f);
    EXPECT_EQ(progression.averageReactionTime.baseCount, 4);
    EXPECT_TRUE(Brindell::Zintar2::SaveSystem::HasImprovement(outcome.improvements,
                                                              LevelProgressionImprovements::Gold));
    const auto& level = LevelsContent::Level("l1");
    // The expected sum is the level's own for going from no stars and no gold to three stars with
    // gold. The check against zero keeps two empty sums from passing as equal.
    EXPECT_EQ(outcome.diamonds, level.GetTotalDiamondsForStarAndGoldLevel(0, 3, false, true));
    EXPECT_GT(outcome.diamonds, 0);
    EXPECT_TRUE(Profile().IsLevelUnlocked("L2"));
    EXPECT_EQ(Profile().OngoingUndefeatedStrike, 4);
}

TEST_F(PlayResults, AVictoryWonOnlyByWaitingCarriesNoReactionTime)
{
    Start("waits");
    // Just the opening room is swiped; the three rooms after it are won as their time runs out.
    PlayUp(1);
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory 3"); }));
    ASSERT_TRUE(manager->LastVictoryResult().has_value());
    // The largest float stands for "no reaction measured", so any real time would be smaller.
    EXPECT_EQ(manager->LastVictoryResult()->bestReactionTimeSeconds, std::numeric_limits<float>::max());
    EXPECT_EQ(manager->LastVictoryResult()->averageReactionTime.baseCount, 0);
    // Each right wait still counts for the strike.
    EXPECT_EQ(Profile().OngoingUndefeatedStrike, 3);
}

TEST_F(PlayResults, ADeathInAGeneratedRoomIsRecordedAndEndsTheStrikeButNotInTheFirstRoom)
{
    struct Case
    {
        int roomsBefore; // -1: the built-in first room
        bool recorded;
    };
    for (const Case& c : std::vector<Case>{{2, true}, {-1, false}})
    {
        // A new profile for each case, or the death recorded by the first would be found by the
        // second.
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
            std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
        Profile().HasSeenTutorial = true;
        Start("c1");
        // With roomsBefore 2, three swipes clear the opening room and rooms 0 and 1, and the wrong
        // swipe falls in room 2 with a strike of 2. With -1 nothing is cleared and the death comes
        // in the opening room.
        PlayUp(c.roomsBefore + 1);
        ASSERT_TRUE(SwipeWhenOpen(Swipe::Left));
        ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
        LevelProgression progression;
        // Asked of the profile directly, because Progression() would fail the case in which no
        // record is the right result.
        EXPECT_EQ(Profile().TryGetProgressionForLevel("C1", progression), c.recorded) << c.roomsBefore;
        if (c.recorded)
        {
            EXPECT_EQ(progression.deathCount, 1);
            EXPECT_EQ(Profile().OngoingUndefeatedStrike, 0);
            EXPECT_EQ(Profile().LongestUndefeatedStrike, c.roomsBefore);
        }
    }
}

TEST_F(PlayResults, LevelStartAndEndAreReportedToTheAnalyticsSinkOnceTheTutorialIsSeen)
{
    std::vector<std::string> events;
    // The handler writes to a local vector, so it has to be unsubscribed before the test returns.
    const auto subscription = Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Subscribe(
        [&](const std::string& _name, const auto&) { events.push_back(_name); });
    Start("c1");
    PlayUp(1);
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Left));
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    manager->OnGameOverCallback(false, 0);
    // The second start, with the tutorial unseen, must add nothing: the exact list below holds the
    // events of the first attempt alone.
    Profile().HasSeenTutorial = false;
    Start("c1");
    Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Unsubscribe(subscription);
    // The first levels of a first world also mark the post-tutorial funnel while they have no record.
    EXPECT_EQ(events,
              (std::vector<std::string>{"level_start", "tutorial_post_start_C1", "level_end", "post_score"}));
}

TEST_F(PlayResults, QuickReactionsAndEarnedStarsUnlockTheirAchievements)
{
    using Brindell::Zintar2::App::AchievementKey;
    using Brindell::Zintar2::App::AchievementKeyCategory;
    using Settings = Brindell::Zintar2::Settings::GlobalSettings;
    Settings& settings = *Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    // The first list gives each achievement the id by which the profile is asked; the second gives
    // the value to reach, 0.1 seconds or three stars.
    settings.achievements = {{AchievementKey::BestReaction_100ms, "fast"},
                             {AchievementKey::Earn_100Stars, "stars"}};
    settings.categorizedAchievementValues = {
        {AchievementKeyCategory::BestReactionTime, {{AchievementKey::BestReaction_100ms, 0.1f}}},
        {AchievementKeyCategory::EarnStars, {{AchievementKey::Earn_100Stars, std::int32_t{3}}}},
    };
    struct Case
    {
        int framesBeforeEachSwipe;
        bool fast;
    };
    // Six frames are 0.2 seconds, too slow for the 0.1 second limit; with no added frames the
    // swipe comes as soon as the room is seen open.
    for (const Case& c : std::vector<Case>{{6, false}, {0, true}})
    {
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
            std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
        Profile().HasSeenTutorial = true;
        // Otherwise the "victory 4" of the first case would end the second case's wait at once.
        trace.clear();
        Start("l1");
        for (int room = 0; room < 5; ++room)
        {
            ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->isInGame; }));
            Frames(c.framesBeforeEachSwipe);
            manager->OnSwipeCallback(Swipe::Up);
        }
        ASSERT_TRUE(FramesUntil([this] { return Contains("victory 4"); }));
        EXPECT_EQ(Profile().IsAchievementUnlocked("fast"), c.fast) << c.framesBeforeEachSwipe;
        // Three stars earned in all.
        EXPECT_TRUE(Profile().IsAchievementUnlocked("stars"));
    }
}
