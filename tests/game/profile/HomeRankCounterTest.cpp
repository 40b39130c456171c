/*
 * Checks how the home screen's rank counter catches up with stars won while its panel is away. A
 * win goes into the global player state, and the counter keeps the new rank info waiting beside
 * the one it still shows. Show first slides the panel in, then animates from the shown info to the
 * waiting one, and swaps the rank name last if the rank changed. The tests step through these
 * phases by running frames at a fixed rate.
 */
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/profile/ProfileFixture.h"

#include "engine/scene/GameObject.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/stats/PlayerStatsHomeCounter.h"
#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::PlayerStats;
using Brindell::Zintar2::SaveSystem::LevelProgression;
using Brindell::Zintar2::SaveSystem::PlayerState;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
class HomeRankCounter : public EngineFixture
{
  protected:
    HomeRankCounter() : nameElement("Name")
    {
        // One frame is a hundredth of a second, which RunSeconds relies on. The destructor puts
        // the rate back to 30 for the tests that follow.
        Engine::Application::targetFrameRate = 100;
        // The visibility state is static, so it is cleared before and after each test to keep one
        // from affecting the next.
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
        nameLabel = &nameElement.AddComponent<Engine::UI::Label>();
        nameTranslate = &nameElement.AddComponent<Brindell::Internationalization::UITranslate>();
    }
    ~HomeRankCounter() override
    {
        Engine::Application::targetFrameRate = 30;
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
    }

    // Wins another level with that many stars.
    void Win(int _stars)
    {
        LevelProgression merged;
        // Each win takes a new level name, so its stars add to the total instead of competing with
        // an earlier record.
        const std::string level = std::to_string(++levels);
        PlayerStateManager::PlayerState()->PushVictoryResultForLevel(
            "L" + level, ZtTest::Victory(false, _stars, 10, 30.0f, 0.5f), merged);
    }
    // Wires the counter to elements the fixture owns, then runs one frame. The pointers are set
    // first, so that frame already finds them. Wins made before this call are part of the first
    // display, later ones are animated.
    PlayerStatsHomeCounter& MakeCounter()
    {
        Engine::GameObject* host = Engine::GameObject::Create("HomeCounter");
        counter = host->AddComponent<PlayerStatsHomeCounter>();
        counter->panel = &panel;
        counter->fillMask = &mask;
        counter->fillContent = &content;
        counter->completionText = &text;
        counter->rankNameText = nameLabel;
        counter->rankNameTextTranslate = nameTranslate;
        RunFrames(1);
        return *counter;
    }
    // Rounds, because a product just under a whole number would lose a frame if it were cut off.
    void RunSeconds(float _seconds) { RunFrames(static_cast<int>(std::lround(_seconds * 100.0f))); }

    ZtTest::ProfileContent profile; // ranks of 10, 20 and 30 stars
    Engine::UI::UIElement panel;
    Engine::UI::UIElement nameElement;
    Engine::UI::Label* nameLabel = nullptr;
    Brindell::Internationalization::UITranslate* nameTranslate = nullptr;
    Engine::UI::RectTransform mask, content;
    Engine::UI::Label text;
    PlayerStatsHomeCounter* counter = nullptr;
    int levels = 0;
};
} // namespace

TEST_F(HomeRankCounter, StarsInTheSameRankMoveTheBarAfterTheSlide)
{
    Win(3);
    Win(1);
    MakeCounter();
    EXPECT_EQ(text.Text(), "4/10");
    EXPECT_FLOAT_EQ(mask.anchorMax.x, 0.4f);
    // The content is scaled by the inverse of the mask, 1 / 0.4 = 2.5.
    EXPECT_FLOAT_EQ(content.anchorMax.x, 2.5f) << "the picture keeps its full width inside the mask";
    Win(3);
    EXPECT_EQ(text.Text(), "4/10") << "nothing moves while the panel is away";
    counter->Show(0.0f, false);
    RunSeconds(0.2f);
    EXPECT_EQ(text.Text(), "4/10") << "the slide comes first";
    RunSeconds(0.3f);
    // Half a second in, the slide is over and the bar is on its way from 0.4 to 0.7.
    EXPECT_GT(mask.anchorMax.x, 0.4f);
    EXPECT_LT(mask.anchorMax.x, 0.7f);
    RunSeconds(0.4f);
    EXPECT_EQ(text.Text(), "7/10");
    EXPECT_FLOAT_EQ(mask.anchorMax.x, 0.7f);
    // Once played, the waiting info becomes the current one and the slot is emptied.
    EXPECT_FALSE(counter->nextRankInfoToDisplay.has_value());
    EXPECT_EQ(counter->currentRankInfo.starsInRank, 7);
}

TEST_F(HomeRankCounter, CrossingIntoANewRankFillsTheOldBarThenTheNewOneAndSwapsTheName)
{
    Win(3);
    Win(3);
    Win(2);
    MakeCounter();
    EXPECT_EQ(text.Text(), "8/10");
    EXPECT_EQ(nameTranslate->FullTranslationKey(), "rank.novice");
    Win(3);
    Win(2);
    counter->Show(0.0f, true);
    // The old bar fills for 0.5 x 0.2 / 0.35 = 0.286 s after the 0.25 s slide.
    RunSeconds(0.25f + 0.2f);
    // 0.2 s into the 0.286 s fill the count lies between 8 and 10, so either whole number is
    // accepted.
    EXPECT_TRUE(text.Text() == "9/10" || text.Text() == "10/10") << text.Text();
    RunSeconds(0.35f);
    // The text counts all 13 stars against the 30 that end this rank, while the bar shows only the
    // rank's own share: 3 of its 20 stars, or 0.15.
    EXPECT_EQ(text.Text(), "13/30");
    EXPECT_FLOAT_EQ(mask.anchorMax.x, 0.15f);
    EXPECT_EQ(nameTranslate->FullTranslationKey(), "rank.novice") << "the name waits for its lift";
    RunSeconds(1.0f);
    // At 1.8 s the name is lifted and mostly faded. By 2.5 s its key has been swapped, and by 3.1
    // s it is back in place at full opacity.
    EXPECT_GT(nameElement.rect.anchoredPosition.y, 8.0f);
    EXPECT_LT(nameLabel->color.a, 0.5f);
    RunSeconds(0.7f);
    EXPECT_EQ(nameTranslate->FullTranslationKey(), "rank.adept");
    RunSeconds(0.6f);
    EXPECT_NEAR(nameElement.rect.anchoredPosition.y, 0.0f, 1e-4f);
    EXPECT_NEAR(nameLabel->color.a, 1.0f, 1e-4f);
    EXPECT_EQ(counter->currentRankInfo.rankIndex, 1);
    EXPECT_FALSE(counter->nextRankInfoToDisplay.has_value());
}

TEST_F(HomeRankCounter, OnlyTheLatestRankIsAnimatedFromTheOneShownBefore)
{
    Win(2);
    MakeCounter();
    Win(3);
    Win(3);
    // The lines below read through the optional, so an empty one has to stop the test here.
    ASSERT_TRUE(counter->nextRankInfoToDisplay.has_value());
    // The second win replaced the waiting info of the first, so 8 waits and the 5 in between is
    // never shown on its own. The animation will start from the 2 still on display.
    EXPECT_EQ(counter->nextRankInfoToDisplay->starsInRank, 8);
    EXPECT_EQ(counter->currentRankInfo.starsInRank, 2);
    counter->Show(0.0f, false);
    RunSeconds(1.0f);
    EXPECT_EQ(text.Text(), "8/10");
    counter->Hide(0.0f, true);
    counter->Show(0.0f, false);
    RunSeconds(1.0f);
    EXPECT_EQ(text.Text(), "8/10") << "a show with nothing waiting only slides";
}
