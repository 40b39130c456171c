// The screen of a death that is not continued by itself: the continue offer (the banner across the top,
// how many rooms are missing to complete the level or to earn the next star, a continue button and a
// no-thanks button) and the game-over state that follows a refusal. The continue is free: an
// advertisement plays first only when the advertising layer has one ready.
#pragma once

#include "game/frontend/MovableControl.h"
#include "game/play/results/RewardedAdGate.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <array>
#include <functional>
#include <vector>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::Game
{

class EndLevelTopPanelController;
class GameOverTitlePlacement;

class GameOverManager : public Engine::Component, public Platforms::IAndroidBackButtonConsumer
{
  public:
    GameOverManager();

    // The attempt is closed: whether the rooms passed reached the first star, and how many.
    Engine::Event<bool, int> OnGameOver;
    Engine::Event<> OnContinueShown;
    // The continue was accepted and the offer has faded out.
    Engine::Event<> OnContinue;

    // The menu's game-over look, shown when the player comes back to a level that was not completed.
    std::function<void()> applyGameOverVisuals;
    // Refreshes the continue button's themed colours.
    std::function<void()> refreshContinueButtonColors;
    RewardedAdGate adGate;

    Engine::UI::CanvasGroup* mainContainer = nullptr;
    FrontEnd::MovableControl* gameOverText = nullptr;
    // Where the title stands: the session tells it where the cube is seen.
    GameOverTitlePlacement* titlePlacement = nullptr;
    FrontEnd::MovableControl* continueText = nullptr;
    FrontEnd::MovableControl* continuePanel = nullptr;
    Internationalization::UITranslate* continuePanelText = nullptr;
    Engine::UI::Button* continueButton = nullptr;
    FrontEnd::MovableControl* continueButtonControl = nullptr;
    Engine::UI::CanvasGroup* noThanksButton = nullptr;
    Internationalization::UITranslate* noThanksButtonText = nullptr;
    EndLevelTopPanelController* endLevelTopPanelController = nullptr;
    FrontEnd::MovableControl* playerStatsHomeCounter = nullptr;

    void SetLevelDefinition(const Definitions::LevelDefinition* _levelDefinition,
                            std::vector<int> _starThresholds);
    void ShowContinue(int _steps);
    // -2 stands for the rooms of the last continue offer.
    void ShowGameOver(int _steps);
    void OnNoThanksButtonClicked();
    void OnContinueButtonClicked();
    void Continue();
    Engine::Sequence Hide();
    void Reset();
    void OnGameBack();
    void OnGameLeft();

    // Escape during the offer declines it, as "No thanks" does once it is live.
    bool HandleAndroidBackButtonPressed() override;

    bool IsLevelCompleted() const { return isLevelCompleted; }
    int Steps() const { return steps; }
    // The offer is on screen and waits for a button.
    bool IsOffering() const { return offering; }
    const Definitions::LevelDefinition* LevelDefinition() const { return levelDefinition; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // Sets the texts of the offer; false when every star is earned already and the panel stays hidden.
    bool PrepareTexts(int _steps);
    std::array<int, 3> Thresholds() const;

    const Definitions::LevelDefinition* levelDefinition = nullptr;
    std::vector<int> starThresholds;
    int steps = 0;
    bool isLevelCompleted = false;
    bool offering = false;
    bool answered = false;
    Engine::Sequence animateSequence;
};

} // namespace Brindell::Zintar2::Game
