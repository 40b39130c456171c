// The popup that tells the player the level just won has opened a level of another track (the
// challenge or the extra track): go there at once, or carry on.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/MovableTextControl.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::Game::Unlock
{

class UnlockPopup : public Engine::Component, public App::IKawaseBlurConsumer
{
  public:
    // The go-to-it button was chosen and the popup has closed.
    Engine::Event<const Definitions::LevelDefinition&> OnGoToItClicked;

    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::CanvasGroup* background = nullptr;
    Engine::UI::CanvasGroup* mainContainer = nullptr;
    Engine::UI::CanvasGroup* circus = nullptr;
    Engine::UI::Image* cubeLevelImage = nullptr;
    Engine::UI::CanvasGroup* cubeLevelImageContainer = nullptr;
    // The padlock: closed, then open once "Unlock" is set.
    Engine::UI::UIElement* lockAnimator = nullptr;
    Engine::UI::Image* lockImage = nullptr;
    std::function<void(bool)> setLockUnlocked;
    Engine::UI::CanvasGroup* iconContainer = nullptr;
    Engine::UI::Image* icon = nullptr;
    Engine::UI::Button* gotToUnlockButton = nullptr;
    FrontEnd::MovableControl* gotToUnlockButtonControl = nullptr;
    Engine::UI::Button* noNotNowButton = nullptr;
    Engine::UI::CanvasGroup* noNotNowButtonGroup = nullptr;
    FrontEnd::MovableTextControl* congratsText = nullptr;
    FrontEnd::MovableTextControl* unlockInfo = nullptr;
    FrontEnd::MovableTextControl* unlockLevelName = nullptr;

    // _callback runs when the popup closes after the not-now button.
    void Show(const Definitions::LevelDefinition& _unlockedLevelDefinition, std::function<void()> _callback);
    void OnGoToItButtonClickedCallback();
    void OnNoNotNowButtonClickedCallback();
    void Hide();
    void Reset();
    void SetBlurContainerVisible(bool _visible) override;

    const Definitions::LevelDefinition* UnlockedLevel() const { return unlockedLevelDefinition; }
    bool IsOpen() const { return open; }
    bool IsUnlocked() const { return unlocked; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SetUnlocked(bool _unlocked);

    const Definitions::LevelDefinition* unlockedLevelDefinition = nullptr;
    std::function<void()> endCallback;
    Engine::Sequence animateSequence;
    bool open = false;
    bool answered = false;
    bool unlocked = false;
};

} // namespace Brindell::Zintar2::Game::Unlock
