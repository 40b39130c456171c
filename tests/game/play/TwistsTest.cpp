/*
 * Checks what a level explains before play and how the buttons of its twists behave from the first
 * room through death, continue and retry. Starting a level opens a chain of popups, and closing
 * one brings the next or hands the twists to the tutorial request. The profile remembers what was
 * seen or discarded, so each test first masks whatever would get in the way of its subject. The
 * popup manager and the time scale are global state: popups are recorded through a subscription,
 * and a popup opened from a twist has to be closed before the game runs again.
 */
#include "tests/game/play/PlayFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/app/PopupManager.h"
#include "game/play/InGameModifierButton.h"
#include "game/play/results/ResultScreensBuilder.h"
#include "game/profile/ModifierTutorialStatus.h"

using namespace ZtTest;
using Brindell::Zintar2::App::PopupManager;
using Brindell::Zintar2::Game::InGameModifierButton;
using Brindell::Zintar2::Game::ModifierTutorialData;
using Brindell::Zintar2::SaveSystem::ModifierTutorialStatus;

namespace
{
class Twists : public PlayFixture
{
  protected:
    Twists()
    {
        // Popups are static state, so whatever an earlier test left open is dropped before this
        // fixture starts to listen.
        PopupManager::Reset();
        // This child carries no twist button, so Buttons() has to pass over it.
        container.AddChild("Title"); // the container's own first child
        manager->modifiersContainer = &container;
        manager->modifierHelpText = &helpText;
        // Each request replaces the list, so it holds the latest one only; a test that expects no
        // request has to clear it first.
        manager->OnModifierTutorialsRequested.Subscribe(
            [this](const std::vector<ModifierTutorialData>& _twists) { explained = _twists; });
        // Titles are kept in the order shown, so the last entry is the newest popup.
        shownSubscription = PopupManager::OnShown().Subscribe([this](const PopupManager::Popup& _popup)
                                                              { popups.push_back(_popup.title); });
    }
    ~Twists() override
    {
        // The popup manager outlives the test: a listener left behind would write into this fixture
        // after it is gone.
        PopupManager::OnShown().Unsubscribe(shownSubscription);
        PopupManager::Reset();
    }

    // Without translations a title reads as its key, marked as missing.
    static bool Shows(const std::string& _title, const std::string& _key) { return _title.ends_with(_key); }

    // Collected afresh on each call, because starting or retrying a level can change the children.
    std::vector<InGameModifierButton*> Buttons() const
    {
        std::vector<InGameModifierButton*> buttons;
        for (const auto& child : container.Children())
            if (auto* button = child->GetComponent<InGameModifierButton>())
                buttons.push_back(button);
        return buttons;
    }

    Engine::UI::UIElement container{"Twists"};
    Engine::UI::UIElement helpText{"Help"};
    std::vector<std::string> popups;
    std::vector<ModifierTutorialData> explained;
    Engine::SubscriptionId shownSubscription = 0;
};
} // namespace

TEST_F(Twists, TheFirstRoomExplainsTheDoubleTapTheConceptAndTheTwistsOneAfterTheOther)
{
    Start("c1");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(Shows(popups[0], "doubleTapTutorial.title"));
    // The argument tells whether the first button was pressed. Closing is also what marks the
    // explanation as seen and brings up the next one.
    PopupManager::Close(true);
    EXPECT_TRUE(Profile().HasTutorialBeenMasked("tutorial.double_tap.C1"));
    ASSERT_TRUE(Shows(popups.back(), "conceptTutorial.title"));
    PopupManager::Close(true);
    // No twist in this level: the chain ends, with no button and no help label.
    EXPECT_FALSE(PopupManager::IsShown());
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_FALSE(helpText.ActiveSelf());
    // Seen once, never again.
    popups.clear();
    // The same profile is used again, so both masks set by closing the popups are still in force.
    Start("c1");
    EXPECT_TRUE(popups.empty());
}

TEST_F(Twists, TheTwistedLevelNoticeComesBackUntilItIsDiscarded)
{
    struct Case
    {
        bool firstButton;
        bool shownAgain;
    };
    // The first button leaves the notice to come back at the next start; the other one discards
    // it.
    for (const Case& c : std::vector<Case>{{true, true}, {false, false}})
    {
        Profile().ResetAllMaskedTutorials();
        popups.clear();
        Start("twists");
        ASSERT_TRUE(!popups.empty() && Shows(popups.back(), "twistedLevelTutorial.title"));
        PopupManager::Close(c.firstButton);
        // Either way of closing leads on to the explanation of both twists.
        EXPECT_EQ(explained.size(), 2u);
        // Only what the second start shows may count for the check that follows.
        popups.clear();
        Start("twists");
        EXPECT_EQ(!popups.empty() && Shows(popups.back(), "twistedLevelTutorial.title"), c.shownAgain);
        PopupManager::Close(true);
    }
}

TEST_F(Twists, EveryTwistIsExplainedWhileOneOfThemIsNotDiscarded)
{
    // With the general notice out of the way, the request for the twists comes directly from the
    // start of the level.
    Profile().MaskTutorial("tutorial.twisted_level");
    struct Case
    {
        ModifierTutorialStatus timeAttack;
        ModifierTutorialStatus reverse;
        std::size_t explained;
    };
    // One twist that is still new brings back the discarded one too, so the first case expects 2
    // and not 1.
    const std::vector<Case> cases = {
        {ModifierTutorialStatus::Discarded, ModifierTutorialStatus::New, 2},
        {ModifierTutorialStatus::Discarded, ModifierTutorialStatus::Discarded, 0},
    };
    for (const Case& c : cases)
    {
        // When no request is made nothing writes to the list, and the 2 entries of the first case
        // would be taken for the second's.
        explained.clear();
        Profile().SetModifierTutorialStatus("time_attack", c.timeAttack);
        Profile().SetModifierTutorialStatus("reverse_control", c.reverse);
        Start("twists");
        ASSERT_EQ(explained.size(), c.explained);
        if (c.explained == 2)
        {
            EXPECT_EQ(explained[0].modifierId, "time_attack");
            EXPECT_EQ(explained[1].modifierId, "reverse_control");
        }
    }
}

TEST_F(Twists, TheTwistButtonsCanBePressedOnlyInTheFirstRoomAndPauseTheGame)
{
    // With the notice and both twists silenced, no popup opens at the start, so the pause checked
    // below can only come from the button.
    Profile().MaskTutorial("tutorial.twisted_level");
    Profile().SetModifierTutorialStatus("time_attack", ModifierTutorialStatus::Discarded);
    Profile().SetModifierTutorialStatus("reverse_control", ModifierTutorialStatus::Discarded);
    Start("twists");
    ASSERT_EQ(Buttons().size(), 2u);
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_TRUE(helpText.ActiveSelf());
    Buttons()[1]->OnClickCallback();
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    PopupManager::Close(true);
    // The pause lasts exactly as long as the popup; without closing it, the frames below would run
    // with time standing still.
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);

    // Reverse controls: swiping down goes up.
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Down));
    ASSERT_TRUE(FramesUntil([this] { return manager->CurrentRoom() == 0; }));
    // In a generated room the button stays in the column but no longer reacts, while the help
    // label goes away.
    EXPECT_FALSE(Buttons()[0]->interactable);
    EXPECT_FALSE(helpText.ActiveSelf());
    // A wrong answer on purpose, to reach the game-over state that hides the whole column.
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Left));
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    EXPECT_FALSE(container.ActiveSelf());
    manager->OnContinueCallback();
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract; }));
    EXPECT_TRUE(container.ActiveSelf());
    // A continue shows the column again but returns to a generated room, so the buttons stay
    // locked.
    EXPECT_FALSE(Buttons()[0]->interactable);
    // A retry starts without the buttons of the last attempt piling up, and without the explanations.
    popups.clear();
    manager->Retry();
    // Two buttons and not four: those of the last attempt have been replaced.
    EXPECT_EQ(Buttons().size(), 2u);
    EXPECT_TRUE(popups.empty());
}

TEST_F(Twists, TheColumnsOwnPictureExplainsTheFirstTwistWhileItsButtonsCanBePressed)
{
    // The in-game interface as play builds it: the column's first child is its own picture.
    Engine::UI::UIElement interfaceRoot{"InGame"};
    // Points the manager at a column and a help label inside this local interface, in place of the
    // fixture's elements.
    Brindell::Zintar2::Game::ResultScreensBuilder::BuildInGameInterface(*manager, interfaceRoot);
    Profile().MaskTutorial("tutorial.twisted_level");
    Profile().SetModifierTutorialStatus("time_attack", ModifierTutorialStatus::Discarded);
    Profile().SetModifierTutorialStatus("reverse_control", ModifierTutorialStatus::Discarded);
    Start("twists");
    ASSERT_FALSE(manager->modifiersContainer->Children().empty());
    // The picture is the front child, ahead of the twist buttons, and has a plain button of its
    // own.
    auto* tap = manager->modifiersContainer->Children().front()->GetComponent<Engine::UI::Button>();
    ASSERT_NE(tap, nullptr) << "the picture takes no tap";
    tap->onClick.Raise();
    ASSERT_EQ(popups.size(), 1u);
    // The level has two twists; the picture speaks for the first of them.
    EXPECT_TRUE(Shows(popups[0], "game.level.time_attack.name")) << popups[0];
    EXPECT_EQ(Engine::Time::timeScale, 0.0f) << "the explanation pauses the game, as the twist's button does";
    PopupManager::Close(true);

    // In a room the twists wait, the picture with their buttons.
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Down));
    ASSERT_TRUE(FramesUntil([this] { return manager->CurrentRoom() == 0; }));
    tap->onClick.Raise();
    // The count is still 1 from the tap in the first room: a tap in a generated room opens
    // nothing.
    EXPECT_EQ(popups.size(), 1u);
    // The interface goes with this test; the play manager goes back to the fixture's own.
    manager->modifiersContainer = &container;
    manager->modifierHelpText = &helpText;
}
