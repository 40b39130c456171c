// The diamonds: the counter at the top of the menu and the reward screen that turns a grant into a
// show. A centre diamond with the amount pops in, a flash widens, a text says why the diamonds came,
// then up to one flying diamond per unit leaves the centre along a curved path into the counter, which
// counts up as they land. A daily or purchased grant is committed to the profile when the last one has
// landed; a level's grant is recorded with its victory, and the screen only shows it.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"
#include "game/frontend/IUIElement.h"
#include "game/frontend/MovableTextControl.h"
#include "game/frontend/results/CommitType.h"
#include "game/frontend/results/MoneyPart.h"
#include "game/frontend/results/UiParticleBurst.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <functional>
#include <glm/vec2.hpp>
#include <limits>
#include <string>
#include <vector>

namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
}

namespace Brindell::Zintar2::FrontEnd
{

class MoneyManager : public Engine::Component, public IUIElement, public App::IKawaseBlurConsumer
{
  public:
    static constexpr int START_PATH_COUNT = 20;
    static constexpr float COLLECT_TIME = 2.25f;

    MoneyManager();
    ~MoneyManager() override;

    // A grant has been committed (or refused by the profile) and the screen has closed.
    Engine::Event<CommitType> OnDiamondsEnded;

    // ---- The view ----
    Engine::UI::CanvasGroup* mainContainer = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::CanvasGroup* counterContainer = nullptr;
    Engine::UI::UIElement* moneyCounterAnchor = nullptr;
    Engine::UI::Label* diamondCounter = nullptr;
    Engine::UI::CanvasGroup* background = nullptr;
    Engine::UI::CanvasGroup* circus = nullptr;
    Engine::UI::CanvasGroup* diamondFlash = nullptr;
    Engine::UI::CanvasGroup* diamondCenter = nullptr;
    Engine::UI::CanvasGroup* diamondCenterBackground = nullptr;
    Engine::UI::Label* diamondCenterCounter = nullptr;
    MovableTextControl* congratsText = nullptr;
    MovableTextControl* winText = nullptr;
    std::vector<MoneyPart*> moneyParts;
    Engine::UI::CanvasGroup* moneyPartsContainer = nullptr;
    UiParticleBurst* particleDiamonds = nullptr;

    // ---- Tuning ----
    float tangentStartDistance = 400.0f;
    float tangentEndDistance = 200.0f;
    float deadAngle = 60.0f;
    std::function<float(float)> attractionCurve;
    float attractionDuration = 0.5f;

    // ---- The grant; the caller sets the kind (and the level) before Show ----
    CommitType commitType = CommitType::Level;
    std::string levelId;

    // Plays the reward for the current commit type. The multiplier and the buttons flag change nothing
    // (every caller passes 1 and false). A grant still running is committed first.
    void Show(int _diamonds, float _multiplier = 1.0f, bool _showButtons = false);
    void ShowForVictory(const std::string& _levelId, int _diamonds, float _multiplier = 1.0f,
                        bool _showButtons = false);
    void ShowForDaily(int _diamonds);
    void ShowForPurchase(int _diamonds);
    // Commits the grant being shown at once, as if its last diamond had landed; nothing when none runs.
    void CommitRunningGrant();

    void Init(int _diamonds);
    void FinishAnimation(int _diamonds);
    void FinishDiamondsAnimation(int _amount);
    float ComputeDuration(float _length) const;

    void ShowCounter();
    void HideCounter();
    void UpdateVisibility() override;
    void UpdateDisplayedBalance();
    void SetBlurContainerVisible(bool _visible) override;

    bool IsAnimating() const { return isAnimating; }
    int Diamonds() const { return diamonds; }
    int PlayerDiamonds() const { return playerDiamonds; }
    float MinTrajectoryLength() const { return minTrajectoryLength; }
    float MaxTrajectoryLength() const { return maxTrajectoryLength; }
    // Whether the profile would take a grant of this kind now.
    static bool IsGrantAccepted(CommitType _commitType, const std::string& _levelId);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnDiamondsBalanceChangedCallback();
    void ShowBalance(int _balance);
    void SubscribeToProfile();
    void UnsubscribeFromProfile();
    void EndRefusedGrant();

    int diamonds = 0;
    int playerDiamonds = 0;
    glm::vec2 diamondsPartIntialSize{1.0f, 1.0f};
    float minTrajectoryLength = std::numeric_limits<float>::infinity();
    float maxTrajectoryLength = 0.0f;
    bool isAnimating = false;
    Engine::Sequence animateSequence;
    // The kind and level of the grant on screen, taken when it was shown.
    CommitType grantCommitType = CommitType::Level;
    std::string grantLevelId;
    SaveSystem::PlayerState* subscribedProfile = nullptr;
    Engine::SubscriptionId balanceSubscription = 0;
    bool started = false;
};

} // namespace Brindell::Zintar2::FrontEnd
