// The statistics screen: opening, its figures, its two pages and closing.
#include "game/frontend/stats/PlayerStatsManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/app/AudioManager.h"
#include "game/app/KawaseBlurManager.h"
#include "game/levels/definitions/CollectibleDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <cmath>
#include <limits>

namespace Brindell::Zintar2::PlayerStats
{
namespace
{
// Null-tolerant slide with no delay and no instant jump, used for every control of the screen.
void Slide(FrontEnd::MovableControl* _control, bool _in)
{
    if (_control == nullptr)
        return;
    if (_in)
        _control->Show(0.0f, false);
    else
        _control->Hide(0.0f, false);
}

// Milliseconds rounded up; none for a time that is no sensible whole number of them (a stored maximum).
std::optional<int> Milliseconds(std::optional<float> _seconds)
{
    // Rejects a missing time as well as infinity and NaN, which would slip past the range
    // comparisons below.
    if (!_seconds || !std::isfinite(*_seconds))
        return std::nullopt;
    // Worked in double, so that a huge stored float can be compared with the int range before the
    // cast; converting an out-of-range value would be undefined. A time of 0.2504 s gives 251.
    const double milliseconds = std::ceil(static_cast<double>(*_seconds) * 1000.0);
    if (milliseconds > std::numeric_limits<int>::max() || milliseconds < 0.0)
        return std::nullopt;
    return static_cast<int>(milliseconds);
}

// Switches the component's whole game object, not just the component.
void SetActive(Engine::Component* _component, bool _active)
{
    if (_component != nullptr)
        _component->GetGameObject().SetActive(_active);
}
} // namespace

void PlayerStatsManager::Start()
{
    // Begins in the closed state, whatever the elements were set to before.
    HideElements();
}

void PlayerStatsManager::OnDestroy()
{
    // The sequences' steps and both registrations refer to this object, so all of them are dropped
    // before it goes.
    navigationSequence.Kill();
    openSequence.Kill();
    countSequence.Kill();
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
}

void PlayerStatsManager::SetAlpha(Engine::UI::CanvasGroup* _group, float _alpha)
{
    if (_group != nullptr)
        _group->alpha = _alpha;
}

// Falls back to the size set on the element when its world rectangle has no width. A missing page
// counts as zero wide, so its slide has no distance.
float PlayerStatsManager::PageWidth(const Engine::UI::UIElement* _page) const
{
    if (_page == nullptr)
        return 0.0f;
    return _page->WorldRect().size.x > 0.0f ? _page->WorldRect().size.x : _page->rect.sizeDelta.x;
}

// Opens in a fixed order: reset the pages, fill in the figures, prepare the paused count, then
// fade in. The fade's end brings in the controls and starts the count.
void PlayerStatsManager::ShowWithDataOverride(const SaveSystem::PlayerState* _stubPlayerState)
{
    // Replaced on every opening, so a plain Show returns to the live profile.
    overridePlayerState = _stubPlayerState;
    SetActive(goldCollectedCounter, true);
    if (canvasGroup != nullptr)
        canvasGroup->Element().SetActive(true);
    open = true;
    App::KawaseBlurManager::RegisterConsumer(this);
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);

    // Starts on the first page whatever the last visit left. The second page is only made
    // transparent here, because GoToSecondPage places it before sliding it in.
    if (firstPage != nullptr)
        firstPage->rect.anchoredPosition = {0.0f, 0.0f};
    SetAlpha(firstPageCanvasGroup, 1.0f);
    SetAlpha(secondPageCanvasGroup, 0.0f);
    if (navigationCursor != nullptr && firstPageDot != nullptr)
        navigationCursor->rect.anchoredPosition = firstPageDot->rect.anchoredPosition;

    // Must come before the Animate calls, which count up to the values stored here.
    RefreshDataControls();

    countSequence.Kill();
    countSequence = Engine::Tweens::NewSequence();
    // Each Animate puts its figure at zero straight away. All tweens are inserted at time 0, so
    // the figures count together; a control with nothing to count adds none.
    for (PlayerStatsAnimatable* control : animatableDataControls)
        if (control != nullptr)
            if (const std::optional<Engine::Tween> tween = control->Animate())
                countSequence.Insert(0.0f, *tween);
    countSequence.SetIgnoreTimeScale(true).SetLink(this);
    // Held until the fade has finished, so the count is not spent while the screen is still faint.
    countSequence.Pause();

    if (canvasGroup != nullptr)
    {
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // Cleared before FadeScreen is called, since that reads the title's alpha as its starting
    // point.
    if (title != nullptr)
        title->color.a = 0.0f;
    SetAlpha(containerCanvasGroup, 0.0f);
    Slide(titleControl, true);

    // Only the second page's button slides in, because the screen opens on the first page and
    // there is nothing to go back to.
    FadeScreen(1.0f,
               [this]
               {
                   Slide(container, true);
                   Slide(backButton, true);
                   Slide(secondPageButton, true);
                   Engine::Tweens::Float(0.0f, 1.0f, FADE_DURATION,
                                         [this](float _p) { SetAlpha(containerCanvasGroup, _p); })
                       .SetIgnoreTimeScale(true)
                       .SetLink(this);
                   countSequence.Play();
               });
    App::AudioManager::SetAmbiance(App::Ambiance::Settings, FADE_DURATION);
}

void PlayerStatsManager::RefreshDataControls()
{
    // The override wins over the live profile. With neither, the controls keep what they show.
    const SaveSystem::PlayerState* profile = overridePlayerState;
    if (profile == nullptr && SaveSystem::PlayerStateManager::HasPlayerState())
        profile = SaveSystem::PlayerStateManager::PlayerState();
    if (profile == nullptr)
        return;
    const PlayerRankInfo info = GetCurrentRank(*profile);
    // The sprite is looked up only when the badge has none or its name differs from the rank's
    // icon.
    if (badgeImage != nullptr && (!badgeImage->sprite || badgeImage->sprite->name != info.rank.icon))
        badgeImage->sprite = Engine::UI::SpriteLibrary::Get(info.rank.icon);
    if (rankNameText != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(
            *rankNameText, Internationalization::I18n::Tr(info.rank.i18nKey));
    if (rankBar != nullptr)
        rankBar->RefreshStats(info);
    if (collectedStarsCounter != nullptr)
        collectedStarsCounter->RefreshStats(profile->TotalEarnedStars(),
                                            Definitions::TrackDefinition::GetTotalCollectableStars());
    if (goldCollectedCounter != nullptr)
        goldCollectedCounter->RefreshStats(profile->TotalEarnedGoldCube(),
                                           Definitions::TrackDefinition::GetTotalCollectableGoldCube());
    if (bestReactionTimeCounter != nullptr)
        bestReactionTimeCounter->RefreshStats(Milliseconds(profile->BestReactionTimeSeconds()));
    SetActive(playTimeCounterInline, true);
    // Whole minutes, rounded down: 119 s shows as 1.
    if (playTimeCounterInline != nullptr)
        playTimeCounterInline->RefreshStats(static_cast<int>(std::floor(profile->TotalPlayedTime / 60.0f)));
    if (earnedCollectiblesCounter != nullptr)
        earnedCollectiblesCounter->RefreshStats(profile->TotalEarnedCollectibles(),
                                                Definitions::CollectibleDatabase::TotatCollectibleCount());
    if (deathCounter != nullptr)
        deathCounter->RefreshStats(profile->TotalDeathCount());
    if (longestStrikeCounter != nullptr)
        longestStrikeCounter->RefreshStats(profile->LongestUndefeatedStrike,
                                           profile->OngoingUndefeatedStrike);
    for (PlayerStatsTrackRow* row : trackRows)
        if (row != nullptr)
            row->RefreshStats();
}

void PlayerStatsManager::Hide()
{
    // A page slide still running is stopped, so the pages hold still during the fade.
    navigationSequence.Kill();
    // Everything is put away only after the fade, so the screen also counts as open until then.
    FadeScreen(0.0f, [this] { HideElements(); });
    App::AudioManager::SetAmbiance(App::Ambiance::Menu, FADE_DURATION);
}

// Fades from the current alpha rather than from a fixed end, so closing during the opening, or the
// reverse, has no jump. From 0.4 toward 1, half progress gives 0.7.
void PlayerStatsManager::FadeScreen(float _alpha, std::function<void()> _then)
{
    // Opening and closing share this one sequence, so a new fade replaces the one before it.
    openSequence.Kill();
    openSequence = Engine::Tweens::NewSequence();
    const float startAlpha = canvasGroup != nullptr ? canvasGroup->alpha : 0.0f;
    const float startTitleAlpha = title != nullptr ? title->color.a : 0.0f;
    openSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, FADE_DURATION,
                                      [this, startAlpha, startTitleAlpha, _alpha](float _p)
                                      {
                                          SetAlpha(canvasGroup, startAlpha + (_alpha - startAlpha) * _p);
                                          // The title comes in with the screen; it stays as it is on the way
                                          // out.
                                          if (title != nullptr && _alpha > 0.0f)
                                              title->color.a =
                                                  startTitleAlpha + (_alpha - startTitleAlpha) * _p;
                                      }))
        .AppendCallback(std::move(_then))
        .SetIgnoreTimeScale(true)
        .SetLink(this);
}

// The closed state, reached from Start and at the end of Hide. It undoes the registrations and
// input flags set on opening, and puts the page state back to the first page for the next visit.
void PlayerStatsManager::HideElements()
{
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    for (FrontEnd::MovableControl* control :
         {backButton, titleControl, container, firstPageButton, secondPageButton})
        Slide(control, false);
    if (title != nullptr)
        title->color.a = 0.0f;
    SetAlpha(containerCanvasGroup, 0.0f);
    SetAlpha(canvasGroup, 0.0f);
    onFirstPage = true;
    open = false;
    // The group's element is switched off last, after its controls and alphas have been set.
    if (canvasGroup != nullptr)
        canvasGroup->Element().SetActive(false);
}

// Moves both pages, their alphas and the cursor with a single progress value, so they cannot drift
// apart. With pages 1000 wide, half of a slide to the second page puts them at -500 and 500, each
// at alpha 0.5.
void PlayerStatsManager::StartPageSlide(bool _toSecond)
{
    // Starting values are taken from where things are now, so a slide that replaces an unfinished
    // one goes on from there.
    const float firstFromX = firstPage != nullptr ? firstPage->rect.anchoredPosition.x : 0.0f;
    const float secondFromX = secondPage != nullptr ? secondPage->rect.anchoredPosition.x : 0.0f;
    const float firstToX = _toSecond ? -PageWidth(firstPage) : 0.0f;
    const float secondToX = _toSecond ? 0.0f : PageWidth(secondPage);
    const float firstFromAlpha = firstPageCanvasGroup != nullptr ? firstPageCanvasGroup->alpha : 1.0f;
    const float secondFromAlpha = secondPageCanvasGroup != nullptr ? secondPageCanvasGroup->alpha : 0.0f;
    const glm::vec2 cursorFrom =
        navigationCursor != nullptr ? navigationCursor->rect.anchoredPosition : glm::vec2{};
    const Engine::UI::UIElement* dot = _toSecond ? secondPageDot : firstPageDot;
    // Without a dot to aim at, the cursor stays where it is.
    const glm::vec2 cursorTo = dot != nullptr ? dot->rect.anchoredPosition : cursorFrom;
    const Engine::Tween slide = Engine::Tweens::Float(
        0.0f, 1.0f, PAGE_DURATION,
        [=, this](float _p)
        {
            if (firstPage != nullptr)
                firstPage->rect.anchoredPosition.x = firstFromX + (firstToX - firstFromX) * _p;
            if (secondPage != nullptr)
                secondPage->rect.anchoredPosition.x = secondFromX + (secondToX - secondFromX) * _p;
            SetAlpha(firstPageCanvasGroup,
                     firstFromAlpha + ((_toSecond ? 0.0f : 1.0f) - firstFromAlpha) * _p);
            SetAlpha(secondPageCanvasGroup,
                     secondFromAlpha + ((_toSecond ? 1.0f : 0.0f) - secondFromAlpha) * _p);
            if (navigationCursor != nullptr)
                navigationCursor->rect.anchoredPosition = cursorFrom + (cursorTo - cursorFrom) * _p;
        });
    // The page counts as turned only once the slide has ended.
    navigationSequence = Engine::Tweens::NewSequence();
    navigationSequence.Insert(0.0f, slide)
        .OnComplete(
            [this, _toSecond]
            {
                // The button that leads back appears only after the slide; the one just used was
                // sent away when the slide began.
                Slide(_toSecond ? firstPageButton : secondPageButton, true);
                onFirstPage = !_toSecond;
                // Lets go of the finished sequence, leaving an empty handle for the next slide.
                navigationSequence = {};
            })
        .SetIgnoreTimeScale(true)
        .SetLink(this);
}

void PlayerStatsManager::GoToSecondPage()
{
    // onFirstPage changes at the end of a slide, so this tests the last page settled on.
    if (!onFirstPage)
        return;
    Slide(secondPageButton, false);
    navigationSequence.Kill();
    // Placed one page width to the right, so that it enters from that edge.
    if (secondPage != nullptr)
        secondPage->rect.anchoredPosition = {PageWidth(secondPage), 0.0f};
    StartPageSlide(true);
}

void PlayerStatsManager::GoToFirstPage()
{
    // While the slide to the second page is still running, this returns early and the slide
    // carries on.
    if (onFirstPage)
        return;
    navigationSequence.Kill();
    Slide(firstPageButton, false);
    // The second page is not repositioned first, since it leaves from where it stands.
    StartPageSlide(false);
}

void PlayerStatsManager::OnSwipeCallback(UI::EventSystems::SwipeDirection _direction)
{
    // The pages follow the finger: a swipe to the right brings back the first page from the left.
    // Other directions do nothing.
    if (_direction == UI::EventSystems::SwipeDirection::Right)
        GoToFirstPage();
    else if (_direction == UI::EventSystems::SwipeDirection::Left)
        GoToSecondPage();
}

bool PlayerStatsManager::HandleAndroidBackButtonPressed()
{
    // Back goes up one level at a time: from the second page to the first, and from the first out
    // of the screen. During the slide to the second page the first still counts, so the screen
    // closes.
    if (onFirstPage)
        Hide();
    else
        GoToFirstPage();
    // The result is true in both cases, even when the page does not change.
    return true;
}

void PlayerStatsManager::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr)
        blurBackground->SetActive(_visible);
    // The colour layer is lighter over a blurred menu and denser without blur, 0.5 against 0.85 by
    // default, so the figures stand out either way.
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

} // namespace Brindell::Zintar2::PlayerStats
