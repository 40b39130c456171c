// The menu's buttons, tabs, caption and theme colours.
#include "tests/game/frontend/MenuFixture.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/CanvasAspectRatioMatcher.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/LinkedButton.h"
#include "game/frontend/LinkedButtonsController.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/ThemedButton.h"
#include "game/frontend/WorldsAccessItem.h"
#include "game/frontend/WorldsAccessManager.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/ThemeDefinition.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::FrontEnd;

namespace
{
// Only the tests that need a built menu use this fixture. The three tests of plain figures below
// call static functions and do without it.
class MenuButtons : public ZtTest::MenuFixture
{
};

// Searches depth first: a child is compared before its own descendants, and those before the next
// sibling, so with duplicate names the first in that order wins. The parent itself is not
// compared. The result is a plain pointer into the tree, or null when no element has the name.
Engine::UI::UIElement* FindDeep(const Engine::UI::UIElement& _parent, const std::string& _name)
{
    for (const auto& child : _parent.Children())
    {
        if (child->name == _name)
            return child.get();
        if (Engine::UI::UIElement* found = FindDeep(*child, _name))
            return found;
    }
    return nullptr;
}
} // namespace

TEST(RankShare, TopIsTheRankOverThePlayersRoundedUpAndAnEmptyBoardDividesNothing)
{
    struct Case
    {
        int rank;
        int players;
        int top;
    };
    // 3 of 200 is 1.5 percent and gives 2; 1 of 1000 is 0.1 and gives 1, so a ranked player never
    // sees 0; 150 of 200 is exactly 75 and stays so. With zero or negative players the answer is
    // 100 without a division.
    for (const Case& c :
         std::vector<Case>{{3, 200, 2}, {1, 1000, 1}, {150, 200, 75}, {7, 0, 100}, {1, -4, 100}})
        EXPECT_EQ(ContextualLabel::TopPercent(c.rank, c.players), c.top) << c.rank << " of " << c.players;
}

TEST(WorldPickerFigures, CompletionIsTruncatedAndAnEmptyWorldShowsNone)
{
    // 14 of 30 is 46.67 percent and shows as 46, so 100 appears only when everything is complete.
    // A world with no levels gives 0 in place of a division by zero.
    EXPECT_EQ(WorldsAccessItem::CompletionPercent(14, 30), 46);
    EXPECT_EQ(WorldsAccessItem::CompletionPercent(30, 30), 100);
    EXPECT_EQ(WorldsAccessItem::CompletionPercent(0, 0), 0);
}

TEST(AspectMatch, ScreensWiderThanNineBySixteenMatchTheHeight)
{
    // 0.5625 is exactly nine sixteenths and has an exact float value, so the equality is reliable.
    // The limit itself still gives 0, and the slightest step above it gives 1, with no blend
    // between.
    EXPECT_EQ(CanvasAspectRatioMatcher::MatchFor(0.5625f), 0.0f);
    EXPECT_EQ(CanvasAspectRatioMatcher::MatchFor(0.5626f), 1.0f);
    EXPECT_EQ(CanvasAspectRatioMatcher::MatchFor(16.0f / 9.0f), 1.0f);
}

TEST_F(MenuButtons, ThePlayButtonNamesALockedLevelAndCannotBePressedThen)
{
    BuildMenu();
    OpenLevelSelect();
    MainButton* play = menu.buttonsManager->CurrentMainButton();
    // In the level select the current main button is the play control, so the pointer stays valid
    // for the checks on the locked level too.
    ASSERT_EQ(play, menu.buttonsManager->mainButtonPlayControl);
    EXPECT_TRUE(play->IsShown());
    EXPECT_TRUE(play->Interactable());
    EXPECT_EQ(play->Label()->FullTranslationKey(), "main.button.play.label");
    EXPECT_FALSE(play->infoButton->ActiveSelf());

    // With no wins the next cube is locked. The same button then changes its label and shows the
    // info button, without being replaced by another one.
    Menu().GotoNeighbourItem(+1);
    RunFrames(20);
    ASSERT_EQ(SelectedId(), "W1-2");
    EXPECT_FALSE(play->Interactable()) << "W1-2 is locked";
    EXPECT_EQ(play->Label()->FullTranslationKey(), "main.button.locked.label");
    EXPECT_TRUE(play->infoButton->ActiveSelf()) << "the info button explains what opens it";
    Menu().OnLockedLevelInfoButtonCallback();
    ASSERT_TRUE(Brindell::Zintar2::App::PopupManager::IsShown());
    Brindell::Zintar2::App::PopupManager::Close(true);

    int started = 0;
    Levels().OnInstantiateGame.Subscribe([&] { ++started; });
    // Goes through the menu and not through the button, so the lock has to hold on this path as
    // well, not only in the button's interactable state.
    Menu().PressMainButton();
    RunFrames(60);
    EXPECT_EQ(started, 0) << "Return on a locked level starts nothing";
    EXPECT_EQ(Menu().CurrentSection(), Section::levels);
}

TEST_F(MenuButtons, AnotherTrackTabSwitchesTheRowAndALockedOneExplainsItself)
{
    // These wins also open the second track; without them its tab would only explain itself, as
    // the end of the test shows.
    WonUpTo({"W1-1", "W1-2", "W1-3", "W1-4", "W2-1", "W2-2", "W2-3"});
    BuildMenu();
    OpenLevelSelect();
    LinkedButtonsController* tabs = menu.buttonsManager->trackButtonsController;
    ASSERT_EQ(tabs->LinkedButtons().size(), 2u);
    EXPECT_TRUE(tabs->LinkedButtons()[0]->IsActivated());
    // Cleared so that the list holds only what the tab switch does: false at once, inside the
    // press, and true when the row has settled.
    inputChanges.clear();
    tabs->LinkedButtons()[1]->onClick.Raise();
    EXPECT_EQ(inputChanges, (std::vector<bool>{false})) << "the row switch holds the input";
    RunFrames(60);
    EXPECT_EQ(inputChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(SelectedId(), "CW1-1");
    EXPECT_TRUE(tabs->LinkedButtons()[1]->IsActivated());
    EXPECT_FALSE(tabs->LinkedButtons()[0]->IsActivated());

    // A profile without the challenge track opened: its tab only explains.
    Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
        std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
    Profile().HasSeenTutorial = true;
    // Back to the first track before trying the locked one. Only then does an indicator still on
    // the first tab show that the second press was refused.
    tabs->LinkedButtons()[0]->onClick.Raise();
    RunFrames(60);
    tabs->LinkedButtons()[1]->onClick.Raise();
    EXPECT_TRUE(Brindell::Zintar2::App::PopupManager::IsShown());
    RunFrames(60);
    EXPECT_TRUE(tabs->LinkedButtons()[0]->IsActivated()) << "the indicator stays";
}

TEST_F(MenuButtons, AThemedButtonTakesItsKindsColoursAndTheDisabledOnesWhenSwitchedOff)
{
    BuildMenu();
    OpenLevelSelect();
    const auto* theme = MaingroundManager::currentTheme;
    ASSERT_NE(theme, nullptr);
    // A bare element outside the menu. Its components take their colours from the current theme,
    // which is why the menu is opened first and the theme is checked for null.
    Engine::UI::UIElement element;
    auto& button = element.AddComponent<Engine::UI::Button>();
    auto& themed = element.AddComponent<ThemedButton>();
    themed.type = ThemedButtonType::plain;
    auto& icon = element.AddComponent<Engine::UI::Image>();
    themed.icon = &icon;
    themed.RefreshColors();
    EXPECT_EQ(button.normalColor, theme->PlainButtonColor());
    EXPECT_EQ(icon.color, theme->PlainButtonIconColor());
    button.interactable = false;
    // The colours are worked out anew on each call from the button's state at that moment, so the
    // test calls it again after switching the button off. The icon then takes the disabled text
    // colour, not its own kind's colour.
    themed.RefreshColors();
    EXPECT_EQ(icon.color, theme->MainButtonDisabledTextColor());
    EXPECT_EQ(button.disabledColor, theme->MainButtonDisabledColor());
}

TEST_F(MenuButtons, TheCaptionNamesTheTrackTheWorldTheLevelAndItsDifficulty)
{
    BuildMenu();
    OpenLevelSelect();
    ContextualLabel& label = *menu.contextualLabel;
    // Translation keys are compared instead of shown text, so the test doesn't depend on a
    // language or its wording.
    EXPECT_EQ(label.listName->FullTranslationKey(), "levels.track.ClassicTrack");
    EXPECT_EQ(label.listTitle->FullTranslationKey(), "levels.world.W1.title");
    EXPECT_EQ(label.itemNumber->FullTranslationKey(), "levels.level.name");
    // The list is flat, each key followed by its value. A level without twists still passes
    // MODIFIERS, with an empty value, so the pair is never left out.
    EXPECT_EQ(label.itemNumber->keyValuePairs, (std::vector<std::string>{"NUMBER", "1"}));
    EXPECT_EQ(label.itemTitle->FullTranslationKey(), "levels.level.difficulty.Normal");
    EXPECT_EQ(label.itemTitle->keyValuePairs, (std::vector<std::string>{"MODIFIERS", ""}))
        << "no twists, no icons";
    for (MovableControl* line : label.movableControls)
        EXPECT_TRUE(line->IsShown());
}

TEST_F(MenuButtons, TheRankCounterOpensTheStatisticsAndTheWorldsButtonThePicker)
{
    BuildMenu();
    OpenLevelSelect();
    // A failed ASSERT returns from the function it stands in, which must return void. Here that is
    // the lambda: it stops before a null pointer is used, and the streamed name tells which press
    // failed.
    auto press = [this](const char* _name)
    {
        Engine::UI::UIElement* element = FindDeep(root, _name);
        ASSERT_NE(element, nullptr) << _name;
        auto* button = element->GetComponent<Engine::UI::Button>();
        ASSERT_NE(button, nullptr) << _name;
        button->onClick.Raise();
    };
    press("RankCounter");
    RunFrames(40);
    ASSERT_NE(menu.statistics, nullptr);
    EXPECT_TRUE(menu.statistics->IsOpen());
    // The statistics are closed and given time to go before the next button is pressed, so the
    // picker is opened from the plain level select.
    menu.statistics->Hide();
    RunFrames(40);
    EXPECT_FALSE(menu.statistics->IsOpen());
    press("WorldsButton");
    RunFrames(40);
    EXPECT_TRUE(menu.worldsAccessManager->IsShown());
}
