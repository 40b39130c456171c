// The banner that opens across the top of the screen when an attempt ends, saying that the level is
// completed or that the game is over. It takes the place of the star bar's extra information while open.
#pragma once

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Zintar2::Game
{

class StarStepCounter;

class EndLevelTopPanelController : public Engine::Component
{
  public:
    static constexpr float CLOSED_SIZE = 70.0f;

    StarStepCounter* stepCounter = nullptr;
    Engine::UI::CanvasGroup* topContainer = nullptr;
    Engine::UI::UIElement* topContainerRect = nullptr;
    Engine::UI::Label* panelMessage = nullptr;
    Internationalization::UITranslate* panelMessageText = nullptr;
    Engine::UI::CanvasGroup* blackBackground = nullptr;
    float offsetX = 17.0f;
    // The canvas's reference width the open banner spans (less the margins).
    float referenceWidth = 1080.0f;

    // Opens after _delay; the whole opening takes the returned time.
    float Show(bool _isSuccess, float _delay);
    void Hide(float _delay, bool _instant);
    void Reset();
    // Computed on first use, then kept.
    float OpenWidth();
    void CleanVisibilitySequence();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    float openWidth = -1.0f;
    Engine::Sequence visibilitySequence;
};

} // namespace Brindell::Zintar2::Game
