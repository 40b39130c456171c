// How an attempt ends: the death with its gold decision, the automatic continue or the continue offer,
// the rewind and the continue, the game-over screen's close, the victory with its result, and the star
// arithmetic they share.
#include "game/play/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/app/LeaderboardManager.h"
#include "game/app/RatingManager.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/LeaderboardDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/profile/LevelDeathResult.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brindell::Zintar2::Game
{

using Settings::RemoteParameters;

namespace
{
// Closes an attempt along two paths. GameOver blocks input, settles gold, records the death and
// then either raises an event for the continue offer or the game-over screen, or schedules a
// continue; OnContinueCallback rewinds first and lets Continue reopen play afterwards. Victory
// leads to HandleVictory, which builds the result, stores it, pays diamonds, hands out
// achievements and raises the animation event. The paths share the count of continues, the gold
// decision and the reaction data, which has to be copied into a result before it is cleared.
constexpr const char* CLASSIC_TRACK = "ClassicTrack";
constexpr float AUTOMATIC_CONTINUE_DELAY = 1.5f;

// The first three thresholds; a threshold the level does not give cannot be reached.
std::array<int, 3> FirstThreeThresholds(const std::vector<int>& _thresholds)
{
    std::array<int, 3> three;
    three.fill(std::numeric_limits<int>::max());
    // The smaller size bounds the copy: two thresholds such as 5 and 10 leave the third at the
    // maximum, and a fourth or fifth is ignored.
    std::copy_n(_thresholds.begin(), std::min(_thresholds.size(), three.size()), three.begin());
    return three;
}
} // namespace

// ---- Star arithmetic ----

int GameManager::GetStarLevel(const std::vector<int>& _thresholds, int _score)
{
    const std::array<int, 3> thresholds = FirstThreeThresholds(_thresholds);
    int level = 0;
    // The loop runs through all three, so the last threshold reached decides. With 5, 10 and 20, a
    // score of 12 gives 2, a score of exactly 20 gives 3, and 4 gives 0.
    for (int star = 0; star < 3; ++star)
        if (_score >= thresholds[static_cast<std::size_t>(star)])
            level = star + 1;
    return level;
}

int GameManager::GetStarLevel(int _score) const
{
    return GetStarLevel(starThresholdsModifier->StarThresholds(), _score);
}

std::array<int, 3> GameManager::StepByStarThresholds(const std::vector<int>& _thresholds)
{
    const std::array<int, 3> thresholds = FirstThreeThresholds(_thresholds);
    // Works in 64 bits so that sums and differences involving the maximum int cannot overflow,
    // then brings the value back into int range, with negative differences becoming 0.
    const auto clamp = [](std::int64_t _value)
    { return static_cast<int>(std::clamp<std::int64_t>(_value, 0, std::numeric_limits<int>::max())); };
    // Turns cumulative thresholds into the distance for each star: 10, 25 and 45 become 10, 15 and
    // 20.
    std::array<int, 3> steps{clamp(thresholds[0]), clamp(std::int64_t{thresholds[1]} - thresholds[0]),
                             clamp(std::int64_t{thresholds[2]} - thresholds[1])};
    // A step of 0 would leave a star with no distance of its own, so the sum is shared out
    // instead. Thresholds 10, 10 and 10 give steps 10, 0 and 0, which become 3, 3 and 4; the last
    // step takes the remainder so the sum is kept.
    if (std::find(steps.begin(), steps.end(), 0) != steps.end())
    {
        const std::int64_t sum = std::int64_t{steps[0]} + steps[1] + steps[2];
        steps = {clamp(sum / 3), clamp(sum / 3), clamp(sum - 2 * (sum / 3))};
    }
    return steps;
}

std::array<int, 3> GameManager::StepByStarThresholds() const
{
    return StepByStarThresholds(starThresholdsModifier->StarThresholds());
}

bool GameManager::HasOneStep() const
{
    // Compares the padded values, so a level with no thresholds also answers true, while one with
    // a single threshold answers false.
    const std::array<int, 3> thresholds = FirstThreeThresholds(starThresholdsModifier->StarThresholds());
    return thresholds[0] == thresholds[1] && thresholds[1] == thresholds[2];
}

// ---- Death and continue ----

void GameManager::DecideGold()
{
    // Gold needs the third star reached without any counted continue.
    willHaveGold = continues == 0 && GetStarLevel(CurrentRoom()) == 3;
}

void GameManager::GameOver()
{
    EndBoost();
    SetModifierButtonsVisible(false);
    canInteract = false;
    isGameOver = true;
    currentTimerType = TimerType::none;
    StopNothingTimer();
    CubeKillPlayer();
    // Decided at the first death and then kept. If the third star takes 20 rooms and the first
    // death comes in room 22, gold stays won; deciding again after a continue would lose it,
    // because continues is no longer 0.
    if (!goldIsSet)
    {
        DecideGold();
        goldIsSet = true;
    }
    if (stepCounter)
        stepCounter->SetGoldCubeFailed(!willHaveGold);
    // Deaths before room 0 leave no trace in the profile. From room 0 on, the undefeated strike
    // ends on any level, but a death result is stored only where the level has stars.
    if (CurrentRoom() >= 0 && SaveSystem::PlayerStateManager::HasPlayerState())
    {
        SaveSystem::PlayerState& state = *SaveSystem::PlayerStateManager::PlayerState();
        state.ResetOngoingUndefeatedStrike();
        if (levelDefinition->HasStars())
        {
            SaveSystem::LevelDeathResult result;
            result.bestReactionTimeSeconds = bestReactionTimeSeconds;
            result.averageReactionTime = averageReactionTimeData;
            result.roomCount = CurrentRoom();
            state.PushDeathResultForLevel(levelDefinition->GameId(), result);
            HandleDeathAchievements();
        }
    }
    // Comes after the result above has copied the data. Clearing it makes the average start afresh
    // after a continue.
    if (CurrentRoom() >= 0)
        averageReactionTimeData = {};

    // With the setting at 5, levels of order 1 to 5 qualify, provided they belong to the classic
    // track or to no world.
    const bool earlyLevel =
        SettingsInt(RemoteParameters::AutomaticContinueMaxLevel, 0) >= GlobalOrderInTrack() &&
        (!HasWorld() || TrackGameId() == CLASSIC_TRACK);
    if (!earlyLevel && HasSeenTutorial() && CurrentRoom() >= 0)
    {
        if (ShouldShowContinue())
            OnShowContinueRequested.Raise(CurrentRoom());
        else
        {
            // The buttons are cleared only when no continue is offered; after an offer, Continue
            // may need to show them again.
            ClearModifierButtons();
            OnShowGameOverRequested.Raise(CurrentRoom());
        }
        return;
    }
    // Early levels, the built-in first room and the tutorial go on by themselves, whatever the time scale.
    StopRoutine(pendingStep);
    pendingStep = RunAfter(AUTOMATIC_CONTINUE_DELAY, false,
                           [this]
                           {
                               // Emptied before the call, because the rewind may start a pending
                               // step of its own and its handle must not be wiped afterwards.
                               pendingStep = {};
                               OnContinueCallback();
                           });
}

bool GameManager::ShouldShowContinue() const
{
    bool limitReached = false;
    // On these classic levels the limit per level is not consulted at all, though the modifier and
    // the room number still have their say below.
    const bool unlimited =
        TrackGameId() == CLASSIC_TRACK &&
        GlobalOrderInTrack() <= SettingsInt(RemoteParameters::UnlimitedFreeContinuesMaxLevel, 0);
    if (!unlimited)
    {
        // The value -1 means no limit. With 2, the offer appears while 0 or 1 continues have been
        // counted and stops at 2; with 0 it never appears.
        const int continuesByLevel = SettingsInt(RemoteParameters::ContinuesByLevel, -1);
        limitReached = continuesByLevel != -1 && continues >= continuesByLevel;
    }
    return continueModifier->CanContinue(const_cast<GameManager&>(*this)) && CurrentRoom() >= 0 &&
           !limitReached;
}

void GameManager::SetRewindFilter(bool _active)
{
    // A rewind turns the filter on and Continue turns it off again, possibly before the first fade
    // is over. Without the kill, both tweens would write the same weight.
    rewindFilterTween.Kill();
    rewindFilterTween = Engine::Tweens::To<float>([this] { return rewindFilterWeight; },
                                                  [this](float _weight) { rewindFilterWeight = _weight; },
                                                  _active ? 1.0f : 0.0f, 0.3f)
                            .SetLink(this);
}

void GameManager::OnContinueCallback()
{
    SetRewindFilter(true);
    CubeRewind(
        [this]
        {
            // Runs only once the rewind has ended. OnRewound follows it, so its listeners already
            // find input allowed and the game-over flag cleared.
            Continue(true, true);
            OnRewound.Raise();
        });
}

void GameManager::Continue(bool _consume, bool _resetTimer)
{
    // Automatic continues arrive with _consume true as well, so they count once the tutorial has
    // been seen. The count feeds the gold decision, the limit on offers and the survival
    // achievement.
    if (HasSeenTutorial() && _consume && CurrentRoom() >= 0)
        ++continues;
    canInteract = true;
    isGameOver = false;
    hasUserInput = false;
    HideDeathReason();
    CubeHideSolutions();
    SetRewindFilter(false);
    if (_resetTimer)
    {
        ResetTimer();
        // Restarts the room's clock, so the time spent dead or on the offer does not count as time
        // in the room.
        roomStartTime = Engine::Time::unscaledTime;
        TryStartNothingTimer(std::nullopt, true);
    }
    // Brings back what GameOver hid, but the buttons can be pressed only before room 0.
    if (!levelModifiers.empty())
    {
        SetModifierButtonsVisible(true);
        SetModifierButtonsInteractable(CurrentRoom() < 0);
    }
}

void GameManager::OnGameOverCallback(bool _isLevelCompleted, int _score)
{
    if (stepCounter)
        stepCounter->Hide(!_isLevelCompleted, 0.25f, 0.25f);
    // The early return keeps the failure event and OnGameOver for attempts that were not
    // completed.
    if (_isLevelCompleted)
    {
        HandleVictory(_score);
        return;
    }
    // The game-over title takes the sentence's place, and the end-of-level buttons the bottom where the
    // reason stood: the player read it while the offer was open.
    CubeHideText();
    HideDeathReason();
    SendLevelEndAnalytics(false, _score);
    OnGameOver.Raise();
}

// ---- Victory ----

void GameManager::Victory()
{
    EndBoost();
    ClearModifierButtons();
    StopNothingTimer();
    canInteract = false;
    isGameOver = true;
    // A decision from an earlier death stands; otherwise it is made now. It has to come before
    // HandleVictory, which copies willHaveGold into the result.
    if (!goldIsSet)
        DecideGold();
    HandleVictory(CurrentRoom());
    if (stepCounter)
        stepCounter->Hide(false, 0.5f, 0.5f);
}

void GameManager::HandleVictory(int _roomCount)
{
    if (levelDefinition == nullptr)
        return;
    // The sentence on the cube belongs to a room that is over, and so does why the last room was lost:
    // the result screens stand alone.
    CubeHideText();
    HideDeathReason();
    // Placed ahead of the star test, so levels without stars submit their room count too.
    if (levelDefinition->HasLeaderboard())
    {
        if (levelDefinition->leaderboardMetric == Definitions::LevelLeaderboardMetric::RoomCount)
            App::LeaderboardManager::SubmitScore(
                levelDefinition->LeaderboardDefinition()->StoreId(), _roomCount,
                [](bool _success) {
                    Engine::Log::Info(std::string("Leaderboard SubmitScore? ") +
                                      (_success ? "True" : "False"));
                });
        else
            Engine::Log::Error("Unsupported level leaderboard metric: " +
                               std::to_string(static_cast<int>(levelDefinition->leaderboardMetric)));
    }
    // A level without stars has no result to store or animate, so the end is announced at once.
    // Starred levels announce it later, through OnVictoryScreenEndedCallback.
    if (!levelDefinition->HasStars())
    {
        OnVictoryEnded.Raise(willUnlockOtherTrackLevel);
        return;
    }
    VictoryOutcome outcome;
    outcome.unlockedLevels = levelDefinition->UnlockedLevels();
    outcome.unlockedCollectibles = levelDefinition->UnlockedCollectibles();
    if (const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration())
        outcome.unlockedAchievements = settings->UnlockedAchievementsForLevel(levelDefinition->GameId());

    SaveSystem::LevelVictoryResult result;
    result.unlockedStars = GetStarLevel(_roomCount);
    result.gold = willHaveGold;
    result.roomCount = _roomCount;
    result.timeSeconds = currentLevelPlayTime;
    result.bestReactionTimeSeconds = bestReactionTimeSeconds;
    result.averageReactionTime = averageReactionTimeData;
    // Cleared only after the copy into the result, so the next attempt does not inherit these
    // reactions.
    averageReactionTimeData = {};
    lastVictoryResult = result;

    if (SaveSystem::PlayerStateManager::HasPlayerState())
    {
        SaveSystem::PlayerState& state = *SaveSystem::PlayerStateManager::PlayerState();
        for (const Definitions::CollectibleDefinition* collectible : outcome.unlockedCollectibles)
            state.TryUnlockCollectible(collectible->Id());
        const std::string& gameId = levelDefinition->GameId();
        // Read before the victory is pushed: afterwards the saved progression would already hold
        // the new stars, and the reward below would see no difference.
        SaveSystem::LevelProgression previous;
        const bool played = state.TryGetProgressionForLevel(gameId, previous);
        if (!played)
        {
            // With nothing saved, the reward is measured from an empty progression.
            previous = {};
            const Definitions::WorldDefinition* world = World();
            // Logged only for the first three levels of the track's first world, and only while
            // they have no saved progression.
            if (world != nullptr && world->orderInTrack == 1 && levelDefinition->orderInWorld <= 3)
                App::AnalyticsHelpers::LogEvent("tutorial_post_end_" + gameId);
        }
        // Returns which records were improved and fills outcome.progression, which the reward and
        // the animation then use.
        outcome.improvements = state.PushVictoryResultForLevel(gameId, result, outcome.progression);
        using SaveSystem::LevelProgressionImprovements;
        if (SaveSystem::HasImprovement(outcome.improvements, LevelProgressionImprovements::Stars) ||
            SaveSystem::HasImprovement(outcome.improvements, LevelProgressionImprovements::Gold))
        {
            // Takes the old and new standing together: a replay that goes from one star to three
            // passes 1 and 3, with the gold flags before and after.
            outcome.diamonds = levelDefinition->GetTotalDiamondsForStarAndGoldLevel(
                previous.unlockedStars, result.unlockedStars, previous.gold, result.gold);
            // The diamonds are recorded with the stars that earn them: a game closed while they are still
            // on screen keeps them, and a replay that earns no new star owes none. The reward screen only
            // shows them flying in.
            int balance = 0;
            state.CommitLevelReward(gameId, outcome.diamonds, balance);
            // The progression was filled before the reward was committed, so the new diamonds are
            // added by hand for the screen that shows it.
            outcome.progression.diamondsReceived += outcome.diamonds;
            Engine::Log::Info("Level Reward: (Earned: " + std::to_string(outcome.diamonds) +
                              " - New balance: " + std::to_string(balance) + ")");
        }
        // Has to follow the push, since star totals and the challenge count are read from the
        // saved state. It also opens the next levels before the animation is requested.
        HandleVictoryAchievements(outcome, result);
    }
    // Stands outside the player-state block, so a win without a profile is still shown, with no
    // diamonds or improvements.
    OnVictoryAnimationRequested.Raise(_roomCount, outcome, StepByStarThresholds());
    SendLevelEndAnalytics(true, _roomCount);
    App::RatingManager::nextTrigger = App::RatingTrigger::Victory;
}

void GameManager::OnVictoryScreenEndedCallback()
{
    OnVictoryEnded.Raise(willUnlockOtherTrackLevel);
}

void GameManager::SendLevelEndAnalytics(bool _success, int _score)
{
    if (levelDefinition == nullptr)
        return;
    using App::AnalyticsEvent;
    using App::AnalyticsParameter;
    App::AnalyticsHelpers::LogEvent(
        AnalyticsEvent::LevelEnd,
        {AnalyticsParameter(AnalyticsParameter::LevelName, levelDefinition->GameId()),
         AnalyticsParameter(AnalyticsParameter::Success, _success ? 1 : 0)});
    const Definitions::WorldDefinition* world = World();
    // Packs world and level into one number: the seventh level of world 2 becomes 207, and a level
    // without a world keeps its bare order. The numbers stay distinct while a world has fewer than
    // 100 levels.
    const int level = (world != nullptr ? world->orderInTrack : 0) * 100 + levelDefinition->orderInWorld;
    App::AnalyticsHelpers::LogEvent(AnalyticsEvent::PostScore,
                                    {AnalyticsParameter(AnalyticsParameter::Level, level),
                                     AnalyticsParameter(AnalyticsParameter::Score, _score)});
}

} // namespace Brindell::Zintar2::Game
