/*
 * Drives the whole statistics screen through opening, paging and closing with direct calls in
 * place of real input. The fixture wires the screen to bare UI elements and an empty profile; a
 * test that needs results pushes them before Show. Fades, page slides and counting figures take
 * time, so the tests call a method, run a stretch of seconds and then read labels, positions and
 * flags. The blur and the back key stack are shared state outside the screen, so closing is also
 * checked for giving both up.
 */
#include "engine/scene/GameObject.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/profile/ProfileFixture.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/scene/GameObject.h"
#include "game/app/KawaseBlurManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Brindell::Zintar2::PlayerStats;
using Brindell::Platforms::AndroidBackButtonManager;
using Brindell::UI::EventSystems::SwipeDirection;
using Brindell::Zintar2::App::KawaseBlurManager;
using Brindell::Zintar2::FrontEnd::MovableControl;
using Brindell::Zintar2::SaveSystem::PlayerState;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
// Both pages get this width, so a page that has slid out stands at x = 400 on the right or at -400
// on the left.
constexpr float PAGE_WIDTH = 400.0f;

class StatisticsScreen : public EngineFixture
{
  protected:
    StatisticsScreen()
        : root("Screen"), firstPage("First"), secondPage("Second"), firstDot("Dot1"), secondDot("Dot2"),
          cursor("Cursor"), blur("Blur"), buttonPanel("Button")
    {
        Engine::Application::targetFrameRate = 100;
        // These managers keep static state that an earlier test may have left behind, so they are
        // emptied before the new blur component and screen are made. The destructor empties them
        // again.
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        KawaseBlurManager::Reset();
        Engine::GameObject::Create("Blur")->AddComponent<KawaseBlurManager>();
        PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
        Engine::GameObject* host = Engine::GameObject::Create("Statistics");
        screen = host->AddComponent<PlayerStatsManager>();
        screen->canvasGroup = &root.AddComponent<Engine::UI::CanvasGroup>();
        screen->firstPage = &firstPage;
        screen->secondPage = &secondPage;
        firstPage.rect.sizeDelta = {PAGE_WIDTH, 600.0f};
        secondPage.rect.sizeDelta = {PAGE_WIDTH, 600.0f};
        screen->firstPageCanvasGroup = &firstPage.AddComponent<Engine::UI::CanvasGroup>();
        screen->secondPageCanvasGroup = &secondPage.AddComponent<Engine::UI::CanvasGroup>();
        firstDot.rect.anchoredPosition = {-10.0f, 0.0f};
        secondDot.rect.anchoredPosition = {10.0f, 0.0f};
        screen->firstPageDot = &firstDot;
        screen->secondPageDot = &secondDot;
        screen->navigationCursor = &cursor;
        screen->blurBackground = &blur;
        screen->colorBackground = &backdrop;
        screen->backButton = Engine::GameObject::Create("Back")->AddComponent<MovableControl>();
        screen->backButton->panel = &buttonPanel;
        auto* stars = Engine::GameObject::Create("Stars")->AddComponent<PlayerStatsRingCounter>();
        stars->ratioText = &starsText;
        auto* reaction = Engine::GameObject::Create("Reaction")->AddComponent<PlayerStatsSimpleCounter>();
        reaction->counterText = &reactionText;
        auto* deaths = Engine::GameObject::Create("Deaths")->AddComponent<PlayerStatsSimpleCounter>();
        deaths->counterText = &deathText;
        screen->collectedStarsCounter = stars;
        screen->bestReactionTimeCounter = reaction;
        screen->deathCounter = deaths;
        screen->animatableDataControls = {stars, reaction, deaths};
        // This frame has to follow the wiring, so that the screen runs its first frame with its
        // pointers set. The tests count on it being closed from here on.
        RunFrames(1);
    }
    ~StatisticsScreen() override
    {
        Engine::Application::targetFrameRate = 30;
        KawaseBlurManager::Reset();
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
    }

    // Converts at the 100 frames a second set in the constructor: 0.35 s is 35 frames. A plain
    // cast could lose a frame when the float product lands just below a whole number.
    void RunSeconds(float _seconds) { RunFrames(static_cast<int>(std::lround(_seconds * 100.0f))); }
    bool OnBackStack() const
    {
        const auto& consumers = AndroidBackButtonManager::RegisteredConsumers();
        return std::find(consumers.begin(), consumers.end(), screen) != consumers.end();
    }

    ZtTest::ProfileContent profile;
    Engine::UI::UIElement root, firstPage, secondPage, firstDot, secondDot, cursor, blur, buttonPanel;
    Engine::UI::Image backdrop;
    Engine::UI::Label starsText, reactionText, deathText;
    PlayerStatsManager* screen = nullptr;
};
} // namespace

TEST_F(StatisticsScreen, OpensOverTheBlurAndCountsItsFiguresUpAfterTheFade)
{
    EXPECT_FALSE(root.ActiveSelf()) << "closed at start";
    Brindell::Zintar2::SaveSystem::LevelProgression merged;
    // The results go in before Show so that the screen finds them when it opens. 0.4321 s is 432.1
    // ms and shows as 433; the death on L1-2 raises the death count but adds no stars.
    PlayerStateManager::PlayerState()->PushVictoryResultForLevel(
        "L1-1", ZtTest::Victory(false, 2, 10, 30.0f, 0.4321f), merged);
    PlayerStateManager::PlayerState()->PushDeathResultForLevel("L1-2", ZtTest::Death(2, 0.0f));
    screen->Show();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(OnBackStack());
    EXPECT_EQ(starsText.Text(), "<color=\"white\">0</color>/12") << "counting starts from zero";
    RunSeconds(0.2f);
    EXPECT_EQ(starsText.Text(), "<color=\"white\">0</color>/12") << "the figures wait for the fade";
    EXPECT_TRUE(blur.ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop.color.a, 0.5f);
    // With the 0.2 s already run this makes 0.9 s, long enough for the fade and for the
    // half-second count that starts after it.
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(reactionText.Text(), "433") << "milliseconds rounded up";
    EXPECT_EQ(deathText.Text(), "1");
    // Every level of the reference classic track but the timely one: L1-1, L1-2, L1-3, L2-1.
    EXPECT_EQ(starsText.Text(), "<color=\"white\">2</color>/12");
}

TEST_F(StatisticsScreen, AProfileWithoutRecordsShowsADashAndNoStars)
{
    // With no level played there is no best reaction time, which is shown as a dash and not as 0.
    // The stars still count against the full 12.
    screen->Show();
    RunSeconds(1.0f);
    EXPECT_EQ(reactionText.Text(), "-");
    EXPECT_EQ(starsText.Text(), "<color=\"white\">0</color>/12");
}

TEST_F(StatisticsScreen, PagesFollowSwipesAndTheBackKeyGoesBackThenCloses)
{
    screen->Show();
    RunSeconds(0.6f);
    screen->OnSwipeCallback(SwipeDirection::Right);
    screen->OnSwipeCallback(SwipeDirection::Up);
    EXPECT_TRUE(screen->onFirstPage) << "nothing to the left of the first page";
    screen->OnSwipeCallback(SwipeDirection::Left);
    // A slide takes longer than these 0.15 s and no longer than the 0.35 s used further down, so
    // the flag is checked on both sides of its end.
    RunSeconds(0.15f);
    EXPECT_TRUE(screen->onFirstPage) << "the page flips only when the slide ends";
    // onFirstPage is still true in mid-slide, so this swipe counts as a fresh move to the second
    // page and puts that page back at x = 400.
    screen->OnSwipeCallback(SwipeDirection::Left);
    EXPECT_FLOAT_EQ(secondPage.rect.anchoredPosition.x, PAGE_WIDTH) << "a second swipe restarts the slide";
    RunSeconds(0.35f);
    EXPECT_FALSE(screen->onFirstPage);
    EXPECT_FLOAT_EQ(secondPage.rect.anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(firstPage.rect.anchoredPosition.x, -PAGE_WIDTH);
    EXPECT_FLOAT_EQ(cursor.rect.anchoredPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(screen->secondPageCanvasGroup->alpha, 1.0f);
    // There is no page after the second, so this swipe has to leave the screen where it is.
    screen->OnSwipeCallback(SwipeDirection::Left);
    EXPECT_FALSE(screen->onFirstPage);

    // The back key works in two steps: on the second page it returns to the first and the screen
    // stays open, and on the first page it closes the screen. It reports true both times.
    EXPECT_TRUE(screen->HandleAndroidBackButtonPressed());
    RunSeconds(0.35f);
    EXPECT_TRUE(screen->onFirstPage);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FLOAT_EQ(firstPage.rect.anchoredPosition.x, 0.0f);
    EXPECT_TRUE(screen->HandleAndroidBackButtonPressed());
    RunSeconds(0.35f);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FALSE(OnBackStack());
    RunFrames(1);
    EXPECT_TRUE(KawaseBlurManager::Consumers().empty());
    EXPECT_FALSE(KawaseBlurManager::IsBlurOn());
}
