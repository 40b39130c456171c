/*
 * Takes the game-over screen through its continue offer: what it says, when its buttons go live
 * and how accepting, refusing or pressing back ends it. The fixture listens to both outcomes and
 * records them, so a test can tell that an outcome came once, came with the right values or did
 * not come at all. Most steps are separated by waits in seconds, chosen around the moments when
 * the buttons go live. The last test reaches the same screen through real play instead of calling
 * it directly.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/frontend/MovableControl.h"
#include "game/play/results/EndLevelTopPanelController.h"

using namespace ZtTest;
using Brindell::Zintar2::Game::GameOverManager;

namespace
{
class GameOverScreen : public ScreensFixture
{
  protected:
    GameOverScreen()
    {
        screen = screens.gameOver;
        // The goals are running totals, not segment lengths: the level is complete at 10 rooms,
        // and the later stars come at 20 and 30.
        screen->SetLevelDefinition(nullptr, {10, 20, 30});
        screen->OnGameOver.Subscribe(
            [this](bool _completed, int _rooms) {
                closed.push_back({_completed, _rooms});
            });
        screen->OnContinue.Subscribe([this] { ++continues; });
    }
    GameOverManager* screen = nullptr;
    // One entry per closing, in order: whether the level was completed, and the number of rooms.
    std::vector<std::pair<bool, int>> closed;
    int continues = 0;
};
} // namespace

TEST_F(GameOverScreen, TheOfferSaysWhatIsMissingToCompleteTheLevelOrToEarnTheNextStar)
{
    struct Case
    {
        int steps;
        const char* panelKey; // empty: the panel stays hidden
        // A flat list in which each name is followed by its value.
        std::vector<std::string> variables;
        const char* noThanksKey;
    };
    // The panel counts up to the next goal strictly above the steps: 7 lacks 3 to 10, while
    // exactly 10 already looks ahead to 20 and lacks 10. At 30 no goal is left. The refusal label
    // changes at 10 too, once the level is complete.
    const Case cases[] = {
        {7, "game.gameover.remainingComplete.text", {"STEPS", "3"}, "victory.money.nothanks.label"},
        {9, "game.gameover.remainingComplete.text", {"STEPS", "1"}, "victory.money.nothanks.label"},
        {10, "game.gameover.remainingStars.text", {"STEPS", "10", "STARS", "2"}, "continue.nogonext.label"},
        {12, "game.gameover.remainingStars.text", {"STEPS", "8", "STARS", "2"}, "continue.nogonext.label"},
        {19, "game.gameover.remainingStars.text", {"STEPS", "1", "STARS", "2"}, "continue.nogonext.label"},
        {20, "game.gameover.remainingStars.text", {"STEPS", "10", "STARS", "3"}, "continue.nogonext.label"},
        {29, "game.gameover.remainingStars.text", {"STEPS", "1", "STARS", "3"}, "continue.nogonext.label"},
        {30, "", {}, "continue.nogonext.label"},
    };
    for (const Case& row : cases)
    {
        // Cleared before each row because the screen is reused. For 30 steps an empty key is
        // expected, and the text left by the row before would otherwise still be there.
        screen->continuePanelText->UpdateKeyAndValues("", {});
        screen->ShowContinue(row.steps);
        EXPECT_EQ(screen->continuePanelText->FullTranslationKey(), row.panelKey) << row.steps;
        if (*row.panelKey != '\0')
        {
            EXPECT_EQ(screen->continuePanelText->keyValuePairs, row.variables) << row.steps;
        }
        EXPECT_EQ(screen->noThanksButtonText->FullTranslationKey(), row.noThanksKey) << row.steps;
        // Later than the 1.4 s at which the last button goes live, so the panel has had its time
        // to appear before its visibility is read.
        Seconds(1.6);
        EXPECT_EQ(screen->continuePanel->IsShown(), *row.panelKey != '\0') << row.steps;
    }
}

TEST_F(GameOverScreen, TheButtonsTakeNoPressBeforeTheyAreLive)
{
    screen->ShowContinue(5);
    // Both buttons are still dead at this point, so the two presses below must be dropped, not
    // kept for later.
    Seconds(0.5);
    screen->OnContinueButtonClicked();
    screen->OnNoThanksButtonClicked();
    // This brings the time to 1.1 s, between the two limits: continue is live by now, and no
    // thanks is not.
    Seconds(0.6);
    EXPECT_EQ(continues, 0);
    EXPECT_TRUE(closed.empty());
    // Continue is live from 0.9 s, no thanks from 1.4 s.
    screen->OnNoThanksButtonClicked();
    EXPECT_TRUE(closed.empty());
    screen->OnContinueButtonClicked();
    // A second press on the live button must not continue twice; the count below stays at 1.
    screen->OnContinueButtonClicked();
    Seconds(0.5);
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(closed.empty());
}

TEST_F(GameOverScreen, RefusingClosesTheAttemptWithTheRoomsOfTheOffer)
{
    // Twelve rooms are past the first goal of 10 and close as completed; four are not.
    for (const auto& [rooms, completed] : std::vector<std::pair<int, bool>>{{12, true}, {4, false}})
    {
        closed.clear();
        screen->ShowContinue(rooms);
        Seconds(1.6);
        screen->OnNoThanksButtonClicked();
        Seconds(0.4);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed.front(), std::make_pair(completed, rooms));
        // The game-over title only for a level not completed; the banner went with the offer.
        EXPECT_EQ(screen->gameOverText->IsShown(), !completed);
        EXPECT_EQ(screen->endLevelTopPanelController->topContainer->alpha, 0.0f);
        // Puts the screen back so that the next pair starts a new offer on the same instance.
        screen->Reset();
    }
}

TEST_F(GameOverScreen, TheBackButtonDeclinesTheLiveOfferAndIsKeptFromTheMenuUntilThen)
{
    screen->ShowContinue(4);
    Seconds(0.5);
    // Before the offer is live the press is taken but has no effect, so it neither refuses the
    // offer nor reaches the menu.
    EXPECT_TRUE(PressBack()) << "the level is not left behind the offer";
    Seconds(0.2);
    EXPECT_TRUE(closed.empty());
    // The waits add up to 1.7 s, past the 1.4 s from which the offer can be refused.
    Seconds(1.0);
    EXPECT_TRUE(PressBack());
    // The offer went with the first press; the game over leaves the back button to the end-of-level
    // buttons.
    EXPECT_FALSE(PressBack());
    Seconds(0.4);
    // Exactly one entry: the early press did not close the attempt, and neither did the one after
    // the refusal.
    EXPECT_EQ(closed, (std::vector<std::pair<bool, int>>{{false, 4}}));
    EXPECT_EQ(continues, 0);
}

TEST_F(GameOverScreen, TheEndWithoutAnOfferNeverShowsTheBanner)
{
    // Called without ShowContinue, so the attempt closes by itself, with no button pressed.
    screen->ShowGameOver(3);
    Seconds(1.0);
    EXPECT_EQ(screen->endLevelTopPanelController->topContainer->alpha, 0.0f);
    EXPECT_EQ(closed, (std::vector<std::pair<bool, int>>{{false, 3}}));
}

TEST_F(GameOverScreen, TheBannerOpensForItsDelayAndFourTenthsOfASecond)
{
    auto* banner = screens.banner;
    // The returned time is the delay plus 0.4 s of opening, so a caller can wait for the whole of
    // it: a delay of 1.0 gives 1.4.
    EXPECT_FLOAT_EQ(banner->Show(true, 0.0f), 0.4f);
    EXPECT_FLOAT_EQ(banner->Show(false, 1.0f), 1.4f);
    // A lost attempt is not over until the player refuses the continue: the banner does not say so.
    EXPECT_EQ(banner->panelMessageText->FullTranslationKey(), "game.gameover.continue.banner");
    const float width = banner->OpenWidth();
    // Outlasts the 1.4 s returned above, so the banner has reached its open width.
    Seconds(1.6);
    EXPECT_NEAR(banner->topContainerRect->rect.sizeDelta.x, width, 0.5f);
    // Computed once, whatever the canvas does later.
    canvas->referenceResolution.x = 3000.0f;
    EXPECT_EQ(banner->OpenWidth(), width);
    banner->Hide(0.0f, false);
    Seconds(0.5);
    // A closed banner keeps a width of 70 instead of shrinking to zero.
    EXPECT_EQ(banner->topContainerRect->rect.sizeDelta.x, 70.0f);
}

TEST_F(GameOverScreen, ThePlayManagerOffersTheContinueAndTheOfferRewindsTheRoom)
{
    Start("l1");
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Down)); // wrong in the first generated room
    ASSERT_TRUE(FramesUntil([this] { return screen->IsOffering(); }));
    // The continue button ignores presses until 0.9 s after the offer appears, so the click has to
    // wait.
    Seconds(1.0);
    screen->OnContinueButtonClicked();
    ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver(); }, 300));
    EXPECT_EQ(manager->Continues(), 1);
    // The first swipe opened the right door and the second lost the attempt; the continue goes
    // back to that room instead of moving on.
    EXPECT_EQ(manager->CurrentRoom(), 0);
}
