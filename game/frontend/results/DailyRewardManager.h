// The daily gift: once a day a gift in a square frame shakes over a blurred backdrop and a layer whose
// colour cycles through the hues, until the player taps it. The tap draws the amount from the settings'
// daily reward sets, closes the popup and hands the amount on as a daily grant.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"
#include "game/frontend/results/CommitType.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"

#include <functional>

namespace Brindell::Zintar2::FrontEnd
{

class ScreenButton;

class DailyRewardManager : public Engine::Component, public App::IKawaseBlurConsumer
{
  public:
    static constexpr float INFO_START_Y = -270.0f;

    // The gift has been opened; always a daily grant.
    Engine::Event<int, CommitType> OnDiamondsDrawn;

    Engine::UI::CanvasGroup* rootContainer = nullptr;
    Engine::UI::CanvasGroup* background = nullptr;
    Engine::UI::Image* backgroundColor = nullptr;
    Engine::UI::CanvasGroup* circus = nullptr;
    Engine::UI::CanvasGroup* squareBorder = nullptr;
    Engine::UI::CanvasGroup* gift = nullptr;
    // The gift's picture, which the shake turns.
    Engine::UI::RadialImage* giftImage = nullptr;
    Engine::UI::Label* info = nullptr;
    // The tap that opens the gift; it takes the keyboard once the gift can be opened.
    ScreenButton* openButton = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;

    void ShowGift();
    // The player's tap on the gift; a tap before the gift can be opened, or while it closes, does nothing.
    void GetReward();
    void Hide(std::function<void()> _endCallback);
    void Reset();
    void SetBlurContainerVisible(bool _visible) override;

    bool IsOpen() const { return open; }
    // The gift waits for its tap.
    bool CanBeOpened() const;

    // The colour of hue _hue (0 to 1) at full saturation and value.
    static Engine::Color Hue(float _hue, float _alpha);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::Sequence animateSequence;
    Engine::Sequence shakeSequence;
    Engine::Tween colorTween;
    bool open = false;
    bool rewarding = false;
};

} // namespace Brindell::Zintar2::FrontEnd
