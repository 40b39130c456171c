// The twist explanations: a modal popup that lists a level's twists, each with its picture, its name,
// what it does and a badge while it is new. The game stands still while it is open. The player either
// acknowledges the list or discards it; the answer is kept per twist in the profile and decides whether
// the popup comes back.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"
#include "game/play/ModifierTutorialData.h"
#include "game/play/results/ModifierTutorialItem.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace Brindell::Zintar2::Game
{

class ModifierTutorialManager : public Engine::Component,
                                public App::IKawaseBlurConsumer,
                                public Platforms::IAndroidBackButtonConsumer
{
  public:
    static constexpr float FADE_DURATION = 0.25f;

    // The rows' container, and what makes a row and a separator inside it (the view's templates).
    Engine::UI::UIElement* modifierItemContainer = nullptr;
    std::function<ModifierTutorialItem*(Engine::UI::UIElement& _container)> itemTemplate;
    std::function<void(Engine::UI::UIElement& _container)> separatorTemplate;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    // The acknowledging button, which Return presses.
    Engine::UI::Button* okButton = nullptr;
    bool paused = true;

    // Fills and opens the popup; logged and nothing shown without a popup in the scene.
    static void Show(const std::vector<ModifierTutorialData>& _modifiersTutorialData);
    // Called once after the popup next closes, with whether it was acknowledged.
    static void OncePopupClosed(std::function<void(bool)> _listener);
    static ModifierTutorialManager* Instance() { return singleInstance; }

    void OnButtonClickedCallback(bool _okClicked);
    bool HandleAndroidBackButtonPressed() override;
    void SetBlurContainerVisible(bool _visible) override;

    const std::vector<ModifierTutorialItem*>& CurrentItems() const { return currentItems; }
    bool IsOpen() const { return open; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Fill(const std::vector<ModifierTutorialData>& _modifiersTutorialData);
    void HideThen(bool _instant, std::function<void()> _endAction);
    void ClearRows();

    static inline ModifierTutorialManager* singleInstance = nullptr;
    static inline std::vector<std::function<void(bool)>> oncePopupClosed;

    std::vector<ModifierTutorialItem*> currentItems;
    float previousTimeScale = 1.0f;
    bool stoppedTime = false;
    bool open = false;
    bool answered = false;
    Engine::Tween fade;
};

} // namespace Brindell::Zintar2::Game
