// The statistics screen of the main menu: the player's rank and lifetime figures on a first page, one row
// per track on a second; it fades in over the blurred menu, counts its figures up, slides between its
// pages on a swipe or a page button, and closes with the back key or button. Its static part works the
// player's rank out of the profile's stars against the settings' rank ladder.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/stats/PlayerStatsAnimatable.h"
#include "game/frontend/stats/PlayerStatsDoubleCounter.h"
#include "game/frontend/stats/PlayerStatsRankBar.h"
#include "game/frontend/stats/PlayerStatsRingCounter.h"
#include "game/frontend/stats/PlayerStatsSimpleCounter.h"
#include "game/frontend/stats/PlayerStatsTrackRow.h"
#include "game/profile/PlayerRankInfo.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

#include <functional>
#include <vector>

namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
}

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsManager : public Engine::Component,
                           public App::IKawaseBlurConsumer,
                           public Platforms::IAndroidBackButtonConsumer
{
  public:
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float PAGE_DURATION = 0.3f;

    // Against GlobalSettings::PlayerRanks; an empty or missing ladder gives an empty rank (logged).
    static PlayerRankInfo GetCurrentRank(const SaveSystem::PlayerState& _playerState);
    static PlayerRankInfo GetRankForStars(int _totalStars, const std::vector<PlayerRank>& _ranks);

    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    FrontEnd::MovableControl* backButton = nullptr;
    FrontEnd::MovableControl* titleControl = nullptr;
    FrontEnd::MovableControl* container = nullptr;
    Engine::UI::CanvasGroup* containerCanvasGroup = nullptr;
    Engine::UI::Label* title = nullptr;
    Engine::UI::Image* badgeImage = nullptr;
    Engine::UI::Label* rankNameText = nullptr;
    PlayerStatsRankBar* rankBar = nullptr;
    PlayerStatsRingCounter* collectedStarsCounter = nullptr;
    // Milliseconds.
    PlayerStatsSimpleCounter* bestReactionTimeCounter = nullptr;
    // Minutes.
    PlayerStatsSimpleCounter* playTimeCounterInline = nullptr;
    PlayerStatsDoubleCounter* goldCollectedCounter = nullptr;
    PlayerStatsRingCounter* earnedCollectiblesCounter = nullptr;
    PlayerStatsSimpleCounter* deathCounter = nullptr;
    PlayerStatsDoubleCounter* longestStrikeCounter = nullptr;
    // Counted up in this order when the screen opens.
    std::vector<PlayerStatsAnimatable*> animatableDataControls;
    std::vector<PlayerStatsTrackRow*> trackRows;
    Engine::UI::UIElement* firstPage = nullptr;
    Engine::UI::UIElement* secondPage = nullptr;
    Engine::UI::CanvasGroup* firstPageCanvasGroup = nullptr;
    Engine::UI::CanvasGroup* secondPageCanvasGroup = nullptr;
    FrontEnd::MovableControl* firstPageButton = nullptr;
    FrontEnd::MovableControl* secondPageButton = nullptr;
    Engine::UI::UIElement* firstPageDot = nullptr;
    Engine::UI::UIElement* secondPageDot = nullptr;
    Engine::UI::UIElement* navigationCursor = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    bool onFirstPage = true;

    void Show() { ShowWithDataOverride(nullptr); }
    // Shows _stubPlayerState's figures instead of the live profile's (developer tools); it must outlive
    // the screen's opening.
    void ShowWithDataOverride(const SaveSystem::PlayerState* _stubPlayerState);
    void Hide();
    void GoToFirstPage();
    void GoToSecondPage();
    void OnSwipeCallback(UI::EventSystems::SwipeDirection _direction);
    bool HandleAndroidBackButtonPressed() override;
    void SetBlurContainerVisible(bool _visible) override;
    void RefreshDataControls();
    bool IsOpen() const { return open; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void HideElements();
    // Fades the whole screen to _alpha over the fade time, then runs _then.
    void FadeScreen(float _alpha, std::function<void()> _then);
    void SetAlpha(Engine::UI::CanvasGroup* _group, float _alpha);
    float PageWidth(const Engine::UI::UIElement* _page) const;
    // Slides both pages and the cursor toward the second page or back to the first.
    void StartPageSlide(bool _toSecond);

    const SaveSystem::PlayerState* overridePlayerState = nullptr;
    Engine::Sequence navigationSequence;
    Engine::Sequence openSequence;
    Engine::Sequence countSequence;
    bool open = false;
};

} // namespace Brindell::Zintar2::PlayerStats
