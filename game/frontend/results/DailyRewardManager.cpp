/*
 * Runs a gift popup on three timelines: one for opening or closing, an endless shake and an
 * endless colour cycle. ShowGift resets the popup and starts them; half a second later the gift
 * accepts a tap, and GetReward draws the amount and closes through Hide, whose end callback raises
 * OnDiamondsDrawn once Reset has put everything back. The flags open and rewarding, together with
 * the root group's interactable, decide whether a tap counts. Reset defines the resting state and
 * runs at Awake, before an opening and after a closing.
 */
#include "game/frontend/results/DailyRewardManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/KawaseBlurManager.h"
#include "game/frontend/results/ScreenButton.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
using App::AudioManager;
using App::Sound;
using Engine::Ease;

// Turns a null group into a null element instead of dereferencing it; Reset tests the result
// before it writes to the gift.
Engine::UI::UIElement* ElementOf(Engine::UI::CanvasGroup* _group)
{
    return _group != nullptr ? &_group->Element() : nullptr;
}
} // namespace

Engine::Color DailyRewardManager::Hue(float _hue, float _alpha)
{
    // Subtracting the floor wraps the hue into one turn, so 1.25 counts as 0.25. Times 6 that is h
    // = 1.5, whose whole part picks the sector.
    const float h = (_hue - std::floor(_hue)) * 6.0f;
    // The channel that rises or falls inside a sector: h = 1.5 gives 1 - |1.5 - 1| = 0.5, and case
    // 1 then returns (0.5, 1, 0).
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    switch (static_cast<int>(h))
    {
    case 0:
        return {1.0f, x, 0.0f, _alpha};
    case 1:
        return {x, 1.0f, 0.0f, _alpha};
    case 2:
        return {0.0f, 1.0f, x, _alpha};
    case 3:
        return {0.0f, x, 1.0f, _alpha};
    case 4:
        return {x, 0.0f, 1.0f, _alpha};
    // Sector 5, and also h = 6, which a tiny negative hue reaches when the subtraction rounds up
    // to 1; x is then 0 and the result is the same red as for hue 0.
    default:
        return {1.0f, 0.0f, x, _alpha};
    }
}

void DailyRewardManager::Awake()
{
    Reset();
}

void DailyRewardManager::OnDestroy()
{
    animateSequence.Kill();
    shakeSequence.Kill();
    colorTween.Kill();
    App::KawaseBlurManager::UnregisterConsumer(this);
}

bool DailyRewardManager::CanBeOpened() const
{
    // The root becomes interactable only when the opening's callback runs, and rewarding stays set
    // from the tap until Reset, so both ends of the popup's life refuse taps.
    return open && !rewarding && rootContainer != nullptr && rootContainer->interactable;
}

void DailyRewardManager::Reset()
{
    ViewTweens::SetGroup(rootContainer, 0.0f, false, false);
    ViewTweens::SetAlpha(background, 0.0f);
    ViewTweens::SetAlpha(circus, 0.0f);
    ViewTweens::SetScale(ElementOf(circus), 0.1f);
    ViewTweens::SetAlpha(gift, 0.0f);
    if (Engine::UI::UIElement* giftElement = ElementOf(gift))
    {
        giftElement->rect.localScale = {0.1f, 0.1f, 1.0f};
        giftElement->rect.anchoredPosition = {0.0f, 0.0f};
        giftElement->rect.localPosition = {0.0f, 0.0f, 0.0f};
    }
    if (giftImage != nullptr)
        giftImage->rotation = 0.0f;
    ViewTweens::SetAlpha(squareBorder, 0.0f);
    ViewTweens::SetScale(ElementOf(squareBorder), 1.5f);
    if (backgroundColor != nullptr)
        backgroundColor->color = Hue(0.0f, 0.5f);
    if (info != nullptr)
    {
        info->color.a = 0.0f;
        info->Element().rect.anchoredPosition.y = INFO_START_Y;
    }
    // The opening or closing timeline is stopped where it stands, while the two endless ones are
    // completed and so write their end values over what was set above.
    animateSequence.Kill();
    shakeSequence.Kill(true);
    colorTween.Kill(true);
    animateSequence = {};
    shakeSequence = {};
    colorTween = {};
    // The endless moves jump to their end when completed: put the resting state back over them.
    if (giftImage != nullptr)
        giftImage->rotation = 0.0f;
    if (Engine::UI::UIElement* giftElement = ElementOf(gift))
        giftElement->rect.anchoredPosition = {0.0f, 0.0f};
    if (backgroundColor != nullptr)
        backgroundColor->color = Hue(0.0f, 0.5f);
    App::KawaseBlurManager::UnregisterConsumer(this);
    // Cleared last, which ends both the open state and the lock that GetReward took; the next
    // ShowGift starts from here.
    open = false;
    rewarding = false;
}

void DailyRewardManager::ShowGift()
{
    // Showing the gift while it is already open restarts it: the old timelines are stopped before
    // new ones take their handles.
    Reset();
    open = true;
    App::KawaseBlurManager::RegisterConsumer(this);
    animateSequence = Engine::Tweens::NewSequence();
    ViewTweens::SetGroup(rootContainer, 1.0f, false, true);
    AudioManager::PlaySound(Sound::DiamondsAppear);
    AudioManager::PlaySound(Sound::CubeUnlock);

    animateSequence.Insert(0.0f, ViewTweens::Fade(circus, 1.0f, 0.5f));
    animateSequence.Insert(0.0f, ViewTweens::Fade(gift, 1.0f, 0.5f));
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 1.0f, 0.5f));
    animateSequence.Insert(0.0f, ViewTweens::Fade(squareBorder, 1.0f, 0.5f));
    animateSequence.Insert(0.0f, ViewTweens::Scale(ElementOf(circus), 1.0f, 0.5f).SetEase(Ease::OutBack));
    animateSequence.Insert(0.0f, ViewTweens::Scale(ElementOf(gift), 1.0f, 0.5f).SetEase(Ease::OutBack));
    animateSequence.Insert(0.0f,
                           ViewTweens::Scale(ElementOf(squareBorder), 1.0f, 0.25f).SetEase(Ease::OutBack));
    // Set at 0.5 s, when the fades and the gift's growth end, so the gift cannot be opened while
    // it is still appearing.
    animateSequence.InsertCallback(0.5f,
                                   [this]
                                   {
                                       if (rootContainer != nullptr)
                                           rootContainer->interactable = true;
                                       if (openButton != nullptr)
                                           openButton->Focus();
                                   });
    animateSequence.Insert(0.5f, ViewTweens::FadeGraphic(info, 1.0f, 0.25f));
    animateSequence.Insert(
        0.5f, ViewTweens::AnchoredY(info != nullptr ? &info->Element() : nullptr, INFO_START_Y + 10.0f, 0.5f)
                  .SetEase(Ease::OutBack));
    animateSequence.SetLink(this);

    // The gift's shake, 1.5 s a loop: a fading rotation shake and a small hop.
    shakeSequence = Engine::Tweens::NewSequence();
    // The first move waits until 0.5 s, when the gift has reached full size. The rotation then
    // runs to 1.5 s, while the hop rises to 5 by 1.0 s and is back at 0 by 1.25 s.
    Engine::UI::UIElement* giftElement = ElementOf(gift);
    shakeSequence.Insert(0.5f, ViewTweens::Value(0.0f, 1.0f, 1.0f,
                                                 [this](float _t)
                                                 {
                                                     if (giftImage == nullptr)
                                                         return;
                                                     // Twenty swings of 45 degrees that die away.
                                                     const float swing = std::sin(_t * 3.14159265f * 20.0f);
                                                     // The first peak, at _t = 0.025, is 45 * 0.975,
                                                     // about 43.9 degrees. At _t = 1 the factor is 0, so
                                                     // the next loop starts from an upright picture
                                                     // without a jump.
                                                     giftImage->rotation = 45.0f * (1.0f - _t) * swing;
                                                 })
                                   .SetEase(Ease::Linear));
    shakeSequence.Insert(0.5f, ViewTweens::AnchoredY(giftElement, 5.0f, 0.5f));
    shakeSequence.Insert(1.0f, ViewTweens::AnchoredY(giftElement, 0.0f, 0.25f));
    shakeSequence.AppendInterval(0.25f);
    shakeSequence.SetLoops(-1).SetLink(this);

    // Hue 1 wraps to hue 0, so the four-second loop closes without a visible step in the colour.
    colorTween = ViewTweens::Value(0.0f, 1.0f, 4.0f,
                                   [this](float _hue)
                                   {
                                       if (backgroundColor != nullptr)
                                           backgroundColor->color = Hue(_hue, 0.5f);
                                   })
                     .SetEase(Ease::Linear)
                     .SetLoops(-1)
                     .SetLink(this);
}

void DailyRewardManager::GetReward()
{
    // One gift, one draw: a second tap while it closes is ignored.
    if (!CanBeOpened())
        return;
    rewarding = true;
    if (rootContainer != nullptr)
        rootContainer->interactable = false;
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    // The amount is drawn once, before the closing starts, and kept by value for the callback.
    // Without settings it is 0, and the event is still raised with that 0.
    const int amount = settings != nullptr ? settings->DrawDailyRewardDiamonds().DrawnDiamonds() : 0;
    AudioManager::PlaySound(Sound::ClickMainButton);
    AudioManager::PlaySound(Sound::GiftOpen);
    Hide([this, amount] { OnDiamondsDrawn.Raise(amount, CommitType::Daily); });
}

void DailyRewardManager::Hide(std::function<void()> _endCallback)
{
    // A new timeline; the opening's last tweens finish beside it.
    Engine::Sequence closing = Engine::Tweens::NewSequence();
    closing.Insert(0.0f, ViewTweens::Fade(rootContainer, 0.0f, 0.25f));
    closing.Insert(0.0f, ViewTweens::Scale(ElementOf(gift), 2.0f, 0.125f));
    closing.Insert(0.0f, ViewTweens::Scale(ElementOf(circus), 2.0f, 0.125f));
    closing.Insert(0.0f, ViewTweens::Scale(ElementOf(squareBorder), 2.0f, 0.125f));
    // Appended after the longest tween, so it runs at 0.25 s. Reset comes before the end callback:
    // listeners find the popup closed, and one that shows the gift again is not undone.
    closing.AppendCallback(
        [this, end = std::move(_endCallback)]
        {
            Reset();
            if (end)
                end();
        });
    closing.SetLink(this);
    // Kept in the same handle as the opening, so that Reset and OnDestroy also stop a closing that
    // is under way.
    animateSequence = closing;
}

// Reached through IKawaseBlurConsumer, for which ShowGift registers this object. With no blurred
// backdrop the colour layer becomes denser, by default 0.85 instead of 0.5.
void DailyRewardManager::SetBlurContainerVisible(bool _visible)
{
    ViewTweens::SetActive(blurBackground, _visible);
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

} // namespace Brindell::Zintar2::FrontEnd
