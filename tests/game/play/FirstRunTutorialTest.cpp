#include "tests/game/play/PlayFixture.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/Section.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/play/tutorial/TutorialBuilder.h"
#include "game/play/tutorial/TutorialHand.h"
#include "game/play/tutorial/TutorialHandAnimator.h"
#include "game/play/tutorial/TutorialManager.h"
#include "game/play/tutorial/TutorialTextLabel.h"
#include "game/play/tutorial/TutorialUIManager.h"
#include "game/play/tutorial/TutorialWorldManager.h"

#include <algorithm>

using namespace ZtTest;
using namespace Brindell::Zintar2::Tutorial;
using Brindell::Zintar2::Game::NextLevelTutorialVariant;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
// A fresh profile on the shipped content, with the tutorial's scene: three labels and both hands.
class FirstRunTutorial : public PlayFixture
{
  protected:
    FirstRunTutorial() : PlayFixture(ContentDir().string())
    {
        Brindell::Internationalization::I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        Profile().HasSeenTutorial = false;
        tutorial = TutorialBuilder::Build(*manager, nullptr);
        worldManager = tutorial->GetGameObject().GetComponentInChildren<TutorialWorldManager>(true);
        uiManager = tutorial->GetGameObject().GetComponentInChildren<TutorialUIManager>(true);
    }
    ~FirstRunTutorial() override
    {
        // The phase lives for the program's run; each test starts as a new run.
        TutorialManager::EndTutorial();
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        Brindell::Internationalization::I18n::Reset();
    }

    bool SwipeRightAnswer()
    {
        if (!FramesUntil([this] { return manager->canInteract && manager->isInGame; }))
            return false;
        Swipe swipe{};
        const auto solutions = manager->CurrentRoomDescription()->GetSolutionDirections();
        if (solutions.empty())
            return false;
        if (!TokenExtensions::ExTryToSwipeDirection(solutions.front(), swipe))
        {
            // Waiting is the answer: the room's timer gives it.
            const int room = manager->CurrentRoom();
            return FramesUntil([&] { return manager->CurrentRoom() != room || manager->IsGameOver(); }, 900);
        }
        manager->OnSwipeCallback(swipe);
        return true;
    }
    std::vector<std::string> ShownKeys() const
    {
        std::vector<std::string> keys;
        for (const TutorialTextLabel* label : worldManager->textLabels)
            keys.push_back(label->GetGameObject().IsActiveSelf() ? label->ShownKey() : "-");
        return keys;
    }
    // Where the lowest shown label's text starts, in the tutorial world's parent.
    float LowestShownBottom() const
    {
        float lowest = 1e9f;
        for (const TutorialTextLabel* label : worldManager->textLabels)
            if (label->GetGameObject().IsActiveSelf())
                lowest = std::min(lowest, label->LocalY());
        return worldManager->GetTransform().GetLocalPosition().y + lowest;
    }
    bool InRoom(int _room)
    {
        return FramesUntil(
            [&] { return manager->CurrentRoom() == _room && Contains("entered " + std::to_string(_room)); });
    }

    TutorialManager* tutorial = nullptr;
    TutorialWorldManager* worldManager = nullptr;
    TutorialUIManager* uiManager = nullptr;
};
} // namespace

TEST_F(FirstRunTutorial, AFreshProfilePlaysTheThreeGuidedRoomsThenGoesOnWithTheChosenLevel)
{
    Engine::LogCapture log;
    TutorialManager::StartTutorial();
    EXPECT_EQ(TutorialManager::Phase(), TutorialPhase::InTutorial);
    Start("WorldBasics-1");
    ASSERT_NE(manager->LevelDefinition(), nullptr);
    EXPECT_EQ(manager->LevelDefinition()->Id(), "Tutorial");

    // Room 1: the swipe-left hand and the first two labels; a tap changes nothing.
    ASSERT_TRUE(InRoom(0));
    EXPECT_STREQ(uiManager->gameplayHand->PlayingTrigger(), "SwipeLeft");
    EXPECT_EQ(ShownKeys(),
              (std::vector<std::string>{"tutorial.label.room1.label1", "tutorial.label.room1.label2", "-"}));
    // The two labels stand on the floor over the rule, the second under the first, each as tall as its
    // wrapped lines.
    Seconds(1.0);
    EXPECT_NEAR(LowestShownBottom(), worldManager->floorOverRule, 1e-4f);
    EXPECT_GT(worldManager->textLabels[1]->Height(), worldManager->textLabels[1]->label->fontSize);
    TutorialManager::ContinueWithClick();
    EXPECT_TRUE(manager->canInteract);
    EXPECT_FALSE(tutorial->WaitingForClick());
    // A wrong answer here is forgiven: the room plays again, no game-over offer.
    manager->OnSwipeCallback(Swipe::Right);
    EXPECT_FALSE(uiManager->gameplayHand->IsShown());
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver(); }, 150));
    EXPECT_FALSE(Contains("continue offer 0"));
    ASSERT_TRUE(SwipeRightAnswer());

    // Room 2: the hand comes back with the other gesture.
    ASSERT_TRUE(InRoom(1));
    EXPECT_STREQ(uiManager->gameplayHand->PlayingTrigger(), "SwipeNotLeft");
    EXPECT_EQ(ShownKeys(),
              (std::vector<std::string>{"tutorial.label.room2.label1", "tutorial.label.room2.label2", "-"}));
    ASSERT_TRUE(SwipeRightAnswer());

    // Room 3 waits, closed to swipes, until a tap; then its timer runs.
    ASSERT_TRUE(InRoom(2));
    EXPECT_TRUE(tutorial->WaitingForClick());
    EXPECT_FALSE(manager->canInteract);
    EXPECT_FALSE(manager->isInGame);
    EXPECT_EQ(ShownKeys(),
              (std::vector<std::string>{"tutorial.label.room3.label1", "tutorial.label.room3.label2",
                                        "tutorial.label.room3.label3"}));
    for (const TutorialTextLabel* label : worldManager->textLabels)
        EXPECT_NE(label->label->Text(), label->ShownKey()) << "untranslated " << label->ShownKey();
    Seconds(3.0);
    // The rule is hidden while the room waits: the three labels come down to the cube's far edge.
    EXPECT_NEAR(LowestShownBottom(), worldManager->floorOverCube, 1e-4f);
    EXPECT_LT(worldManager->floorOverCube, worldManager->floorOverRule);
    EXPECT_FALSE(manager->IsGameOver()) << "the timer ran while the room waited";
    TutorialManager::ContinueWithClick();
    EXPECT_FALSE(tutorial->WaitingForClick());
    EXPECT_TRUE(manager->canInteract && manager->isInGame);
    EXPECT_NE(manager->RunningTimerType(), Brindell::Zintar2::Game::TimerType::none);
    ASSERT_TRUE(SwipeRightAnswer());

    // The tutorial's victory records it as seen; the chosen level follows at once on the same cube with its
    // first room, the player's timer running, no continue spent and no start room in between.
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory ended"); }));
    EXPECT_TRUE(Profile().HasSeenTutorial);
    EXPECT_TRUE(Profile().isDirty);
    EXPECT_EQ(TutorialManager::Phase(), TutorialPhase::PostTutorialLevel);
    ASSERT_NE(manager->LevelDefinition(), nullptr);
    EXPECT_EQ(manager->LevelDefinition()->Id(), "WorldBasics-1");
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && !manager->IsGameOver(); }));
    EXPECT_EQ(manager->CurrentRoom(), 0) << "not the start room";
    EXPECT_NE(manager->RunningTimerType(), Brindell::Zintar2::Game::TimerType::none);
    EXPECT_EQ(manager->Continues(), 0);
    ASSERT_NE(manager->CurrentRoomDescription(), nullptr);
    EXPECT_FALSE(manager->CurrentRoomDescription()->GetSolutionDirections().empty() &&
                 !manager->CurrentRoomDescription()->IsNothingRule());
    ASSERT_TRUE(SwipeRightAnswer());
    ASSERT_TRUE(InRoom(1));
    EXPECT_FALSE(uiManager->gameplayHand->IsShown());
    // A flawless level after a forgiven slip in the tutorial still earns its gold cube.
    const auto won = [this] { return manager->LastVictoryResult().has_value(); };
    while (FramesUntil([&] { return won() || (manager->canInteract && manager->isInGame); }) && !won())
        ASSERT_TRUE(SwipeRightAnswer());
    ASSERT_TRUE(manager->LastVictoryResult().has_value());
    EXPECT_TRUE(manager->LastVictoryResult()->gold);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FirstRunTutorial, TheNextLevelHandFollowsTheTunableOnceTheTutorialIsSeen)
{
    // The results screen's main button, as the menu has it in the play area.
    auto* buttons =
        Engine::GameObject::Create("Buttons")->AddComponent<Brindell::Zintar2::FrontEnd::ButtonsManager>();
    Engine::UI::UIElement screen("Screen");
    Engine::UI::UIElement& next = screen.AddChild("Next");
    auto* nextButton =
        Engine::GameObject::Create("NextButton")->AddComponent<Brindell::Zintar2::FrontEnd::MainButton>();
    nextButton->panel = &next;
    nextButton->button = &next.AddComponent<Engine::UI::Button>();
    int presses = 0;
    nextButton->button->onClick.Subscribe([&] { ++presses; });
    buttons->mainButtonNextControl = nextButton;
    RunFrames(1);
    buttons->OnSectionEntered(Brindell::Zintar2::FrontEnd::Section::levels,
                              Brindell::Zintar2::FrontEnd::Section::game);
    struct Case
    {
        bool seen;
        NextLevelTutorialVariant variant;
        bool shown;
        bool presses;
    };
    for (const Case& c : std::vector<Case>{{true, NextLevelTutorialVariant::NoAssistance, false, false},
                                           {false, NextLevelTutorialVariant::FullAssistance, false, false},
                                           {true, NextLevelTutorialVariant::IndicatorsOnly, true, false},
                                           {true, NextLevelTutorialVariant::FullAssistance, true, true}})
    {
        Profile().HasSeenTutorial = c.seen;
        SetParameter(Brindell::Zintar2::Settings::RemoteParameters::NextLevelAssistanceMode,
                     static_cast<int>(c.variant));
        presses = 0;
        TutorialManager::ShowNextLevelAssistance();
        Seconds(0.1);
        EXPECT_FALSE(uiManager->mainButtonHand->IsShown()) << "before its delay";
        Seconds(3.0);
        const int label = static_cast<int>(c.variant);
        // Indicators only point again and again; full assistance presses the button once and stops.
        EXPECT_EQ(uiManager->mainButtonHand->IsShown(), c.shown) << label << c.seen;
        EXPECT_EQ(uiManager->mainButtonHand->Looping(), c.shown && !c.presses) << label;
        EXPECT_EQ(presses, c.presses ? 1 : 0) << label;
        TutorialManager::HideNextLevelAssistance();
    }
}

TEST_F(FirstRunTutorial, TheHandDrawsEachGestureAcrossTheScreenAndStartsItAgainWhenItHasPlayedOut)
{
    TutorialManager::StartTutorial();
    Start("WorldBasics-1");
    ASSERT_TRUE(InRoom(0));
    TutorialHand& hand = *uiManager->gameplayHand;
    auto* states = hand.GetGameObject().GetComponent<TutorialHandAnimator>();
    ASSERT_NE(states, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return states->CurrentState().has_value(); }));
    EXPECT_EQ(states->CurrentState(), TutorialHandAnimation::SwipeLeft);
    // The finger comes in on the right, presses, and draws the swipe to the left.
    ASSERT_TRUE(FramesUntil([&] { return states->StateTime() < 0.1f; }, 60));
    const float start = states->FingerOffset().x;
    EXPECT_GT(start, 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return states->StateTime() > 0.9f; }, 60));
    EXPECT_LT(states->FingerOffset().x, -0.5f);
    EXPECT_FLOAT_EQ(states->FingerOffset().y, 0.0f);
    // Played out, the state's hook has the looping hand play it again at once.
    int completions = 0;
    hand.OnAnimationComplete.Subscribe([&] { ++completions; });
    ASSERT_TRUE(FramesUntil([&] { return states->StateTime() < 0.1f; }, 60));
    EXPECT_EQ(states->CurrentState(), TutorialHandAnimation::SwipeLeft);
    EXPECT_EQ(completions, 0) << "a looping hand reports no end";

    // Once, the hand plays the tap and tells of its end.
    int touches = 0;
    hand.OnEventTriggered.Subscribe([&](TutorialHandEvent _event)
                                    { touches += _event == TutorialHandEvent::Touch; });
    hand.Show(TutorialHandAnimation::Touch, false, 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return states->CurrentState() == TutorialHandAnimation::Touch; }, 5));
    ASSERT_TRUE(FramesUntil([&] { return !states->CurrentState().has_value(); }, 60));
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(states->FingerOffset(), glm::vec2(0.0f)) << "a tap stays where it points";

    // Anything but left: up, then right, then down.
    std::vector<glm::vec2> ways;
    hand.Show(TutorialHandAnimation::SwipeNotLeft, true, 0.0f);
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(FramesUntil(
            [&] {
                return states->CurrentState() == TutorialHandAnimation::SwipeNotLeft &&
                       states->StateTime() > 0.5f;
            },
            60));
        ways.push_back(states->SwipeDirection());
        ASSERT_TRUE(FramesUntil([&] { return states->StateTime() < 0.1f; }, 60));
    }
    EXPECT_EQ(ways, (std::vector<glm::vec2>{{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}}));
    hand.Hide();
    RunFrames(1);
    EXPECT_FALSE(states->CurrentState().has_value()) << "a hidden hand starts again from rest";
}

TEST_F(FirstRunTutorial, ArabicLabelsAreLaidOutAsEveryArabicTextIs)
{
    namespace I18n = Brindell::Internationalization;
    I18n::I18n::SetCurrentLanguage(I18n::Language::AR, false, false);
    TutorialManager::StartTutorial();
    Start("WorldBasics-1");
    ASSERT_TRUE(InRoom(0));
    const TutorialTextLabel& first = *worldManager->textLabels[0];
    const std::string translated = I18n::I18n::Tr("tutorial.label.room1.label1");
    ASSERT_NE(translated, "tutorial.label.room1.label1");
    // Right to left, in the display order the shaper joins, in the language's fonts and line breaks.
    EXPECT_TRUE(first.label->isRightToLeftText);
    Engine::UI::WorldLabel asTheCubeShowsIt;
    I18n::RichTextLabelExtensions::SetLocalizedText(asTheCubeShowsIt, translated);
    EXPECT_EQ(first.label->Text(), asTheCubeShowsIt.Text());
    EXPECT_NE(first.label->Text(), translated);
    EXPECT_EQ(first.label->languageTag, I18n::LanguageExtensions::ExGetRFC5646Code(I18n::Language::AR));
}

TEST_F(FirstRunTutorial, ATallFirstLabelPushesTheOthersDown)
{
    worldManager->spacing = 0.5f;
    struct Case
    {
        float first;
        float second;
        float expectedFirst;
        float expectedSecond;
    };
    for (const Case& c : std::vector<Case>{{6.0f, 1.0f, -2.0f, -3.5f}, {1.0f, 1.0f, 7.0f, -1.5f}})
    {
        auto& labels = worldManager->textLabels;
        labels[0]->SetLocalY(7.0f);
        labels[0]->backgroundHeight = c.first;
        labels[1]->backgroundHeight = c.second;
        labels[2]->backgroundHeight = 0.0f;
        worldManager->StackLabels();
        EXPECT_FLOAT_EQ(labels[0]->LocalY(), c.expectedFirst) << c.first;
        EXPECT_FLOAT_EQ(labels[1]->LocalY(), c.expectedSecond) << c.first;
        EXPECT_FLOAT_EQ(labels[2]->LocalY(), c.expectedSecond - 0.5f) << c.first;
    }
}
