// The announcement of a newly won gold cube (three stars without a continue): a large gold cube pops
// over a blurred backdrop with its texts and waits for a tap anywhere, or the back key, which hands over
// to the diamonds reward.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"
#include "game/frontend/MovableTextControl.h"
#include "game/frontend/results/CommitType.h"
#include "game/play/VictoryOutcome.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brindell::Zintar2::Game
{

class GoldCubeScreenManager : public Engine::Component,
                              public App::IKawaseBlurConsumer,
                              public Platforms::IAndroidBackButtonConsumer
{
  public:
    Engine::Event<> OnGoldCubeEnded;
    Engine::Event<int, FrontEnd::CommitType> OnDiamondsRequested;

    Engine::UI::CanvasGroup* mainContainer = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::CanvasGroup* background = nullptr;
    Engine::UI::CanvasGroup* circus = nullptr;
    Engine::UI::CanvasGroup* bigCube = nullptr;
    FrontEnd::MovableTextControl* congratsText = nullptr;
    FrontEnd::MovableTextControl* winText1 = nullptr;
    FrontEnd::MovableTextControl* winText2 = nullptr;
    Engine::UI::Label* tapAnyWhereText = nullptr;
    Engine::UI::Button* tapAnywhereButton = nullptr;

    void Show(const VictoryOutcome& _victoryOutcome);
    void OnTapAnywhereCallback();
    void HideForDiamonds();
    void HideWithoutDiamonds();
    void Hide();
    void Reset();
    void SetBlurContainerVisible(bool _visible) override;
    bool HandleAndroidBackButtonPressed() override;

    const VictoryOutcome& Outcome() const { return victoryOutcome; }
    bool IsWaitingForTap() const { return tapAnywhereButton != nullptr && tapAnywhereButton->interactable; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    VictoryOutcome victoryOutcome;
    Engine::Sequence animateSequence;
};

} // namespace Brindell::Zintar2::Game
