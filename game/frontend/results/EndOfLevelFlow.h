// What the main menu does when a level ends: its answers to the play manager's events, the routing of
// every diamond reward to the reward screen, the end-of-level buttons Back, Next and Retry (run through
// the main-thread job queue, one job per press), and the way to a level just opened on another track.
#pragma once

#include "game/frontend/results/CommitType.h"
#include "game/frontend/results/IEndOfLevelMenu.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Brindell::Zintar2::Game
{
class GameManager;
}

namespace Brindell::Zintar2::FrontEnd
{

class DailyRewardManager;
class MoneyManager;

class EndOfLevelFlow : public Engine::Component
{
  public:
    static constexpr float LOOK_AT_MOVE = 3.0f;
    static constexpr float BUTTONS_DELAY = 0.25f;

    // Subscribes to the play manager's, the reward screen's and the daily gift's events.
    void Init(Game::GameManager* _gameManager, MoneyManager* _moneyManager, IEndOfLevelMenu* _menu,
              DailyRewardManager* _dailyRewardManager = nullptr);

    // ---- The play manager's events ----
    void OnGameStartedCallback();
    void OnContinueShownCallback();
    void OnGameOverCallback();
    void OnVictoryStartedCallback();
    void OnVictoryEndedCallback(bool _isUnlockingOtherTrackLevel);
    void OnGotoItButtonCallback(const Definitions::TrackDefinition& _track, int _globalLevelIndex);
    // A reward from the play manager or the daily gift.
    void OnDiamondsNeededCallback(int _diamonds, CommitType _commitType);
    void OnDiamondEndedCallback(CommitType _commitType);
    void ApplyGameOverVisuals();

    // ---- The end-of-level buttons ----
    void OnBackInGameButtonCallback();
    void OnNextButtonCallback();
    void OnRetryButtonCallback();
    void MoveAndUnlockNextLevel();

    bool HasPendingJob() const { return pendingJob; }
    bool HasPendingDiamondsCallback() const { return static_cast<bool>(afterDiamondsCallback); }
    // Where the end-of-level buttons stand: false while a chain runs and until a level ends.
    bool AreButtonsOffered() const { return buttonsOffered; }

  protected:
    void OnDestroy() override;

  private:
    void GotoOtherTrackLevel(const Definitions::TrackDefinition& _track, int _globalLevelIndex);
    void ShowEndOfLevelButtons();
    // Puts one job on the main-thread queue; a second press before it ran is ignored.
    void QueueButtonJob(const char* _button, std::function<void()> _job);
    void Unsubscribe();

    Game::GameManager* gameManager = nullptr;
    MoneyManager* moneyManager = nullptr;
    IEndOfLevelMenu* menu = nullptr;
    DailyRewardManager* dailyRewardManager = nullptr;
    std::function<void(bool)> afterDiamondsCallback;
    bool pendingJob = false;
    bool buttonsOffered = false;
    std::vector<std::function<void()>> unsubscribers;
};

} // namespace Brindell::Zintar2::FrontEnd
