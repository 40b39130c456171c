/*
 * Drives a sliding panel frame by frame through its showing and hiding, and checks the mask of
 * visibility flags that can refuse it. The panel tests share a fixture that starts hidden, 100
 * units below its place; they call Show or Hide, run some frames at 30 a second, then read the
 * panel's position and active state. The mask is static state that outlives a test, so the tests
 * that use it reset it before and after. The last two tests work on the mask alone, without a
 * panel.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/UIElementIdentifier.h"
#include "game/frontend/UIElementsVisibilityManager.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::FrontEnd;

namespace
{
// One panel, placed hidden as a scene places it, sliding 100 units up into view.
class SlidingPanel : public EngineFixture
{
  protected:
    SlidingPanel()
    {
        // The reset comes before the control exists, so a flag left off by an earlier test can't
        // refuse this panel's shows.
        UIElementsVisibilityManager::Reset();
        control = Engine::GameObject::Create("Panel")->AddComponent<MovableControl>();
        control->panel = &panel;
        control->canvasGroup = &panel.AddComponent<Engine::UI::CanvasGroup>();
        control->shownPosition = glm::vec2(0.0f, 0.0f);
        control->hiddenPosition = glm::vec2(0.0f, -100.0f);
        control->uiElementsFlag = UIElements::MoneyCounter;
        // An immediate hide puts the panel at y = -100 and switches it off, which is the state
        // every test below starts from.
        control->Hide(0.0f, true);
        RunFrames(1);
    }
    ~SlidingPanel() override { UIElementsVisibilityManager::Reset(); }

    float Y() const { return panel.rect.anchoredPosition.y; }

    Engine::UI::UIElement panel;
    MovableControl* control = nullptr;
};
} // namespace

TEST_F(SlidingPanel, SlidesInWithItsOvershootAndOutThenSwitchesOff)
{
    EXPECT_FALSE(panel.ActiveSelf());
    control->Show(0.0f, false);
    EXPECT_TRUE(panel.ActiveSelf()) << "active at once, so that the slide is seen";
    float highest = -100.0f;
    // Twelve frames are 0.4 s, enough for the whole slide. The peak is sampled on each frame
    // because the overshoot is gone by the end, when Y is back at 0.
    for (int frame = 0; frame < 12; ++frame)
    {
        RunFrames(1);
        highest = std::max(highest, Y());
    }
    EXPECT_GT(highest, 0.0f) << "the back easing overshoots its place";
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(control->canvasGroup->alpha, 1.0f);
    control->Hide(0.0f, false);
    RunFrames(3);
    EXPECT_TRUE(panel.ActiveSelf()) << "still sliding out";
    // The panel is switched off only once the slide out has ended: still active after 3 frames
    // (0.1 s), inactive after 13.
    RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), -100.0f);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(SlidingPanel, AShowRefusedByItsFlagHidesItAtOnceAndOnlyAnAutomaticPanelComesBack)
{
    control->Show(0.0f, true);
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, false);
    EXPECT_FALSE(control->IsShown()) << "hidden at once when its flag goes off";
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(Y(), -100.0f);
    control->Show(0.0f, false);
    EXPECT_FALSE(control->IsShown()) << "refused while the flag is off";
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, true);
    EXPECT_FALSE(control->IsShown()) << "a panel hidden by its flag waits for its owner";
    // The flag is already on here, and setting the mask to the value it has notifies nobody, so
    // the flag must go off and on again before the automatic panel can return.
    control->SetVisibleAutomatically = true;
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, false);
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, true);
    EXPECT_TRUE(control->IsShown());
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(SlidingPanel, ADelayedShowActivatesAtOnceAndMovesLater)
{
    control->Show(0.5f, false);
    EXPECT_TRUE(panel.ActiveSelf());
    RunFrames(12); // 0.4 s at 30 frames a second
    EXPECT_FLOAT_EQ(Y(), -100.0f);
    // 24 frames make 0.8 s, which is 0.3 s past the delay, so the panel has left its hidden place.
    RunFrames(12);
    EXPECT_GT(Y(), -100.0f);
}

TEST_F(SlidingPanel, AHideDuringTheSlideInStartsFromWhereItIsAndASecondShowDoesNothing)
{
    control->Show(0.0f, false);
    RunFrames(3);
    control->Show(0.0f, false);
    EXPECT_TRUE(control->IsAnimating()) << "the second show leaves the first slide alone";
    const float reached = Y();
    control->Hide(0.0f, false);
    RunFrames(1);
    // One frame of the slide out has already moved the panel, so the check allows less than 30 of
    // the 100 units of travel instead of asking for equality.
    EXPECT_LT(std::abs(Y() - reached), 30.0f) << "no jump back to either end";
    RunFrames(12);
    EXPECT_FALSE(panel.ActiveSelf());
}

// The target is the anchor's world point measured from the parent's: (150, 100) less (50, 50)
// gives (100, 50). Copying the anchor's own anchoredPosition would give (0, 50), which misses the
// offset of the element it sits in.
TEST_F(SlidingPanel, AnAnchorUnderAnotherParentIsReadInThePanelsParent)
{
    Engine::UI::UIElement root;
    root.rect.sizeDelta = {1000.0f, 1000.0f};
    Engine::UI::UIElement& parent = root.AddChild("Parent");
    Engine::UI::UIElement& other = root.AddChild("Other");
    other.rect.anchoredPosition = {100.0f, 0.0f};
    Engine::UI::UIElement& anchor = other.AddChild("Anchor");
    anchor.rect.anchoredPosition = {0.0f, 50.0f};
    Engine::UI::UIElement& moved = parent.AddChild("Moved");
    // The layout pass places every rectangle; here the test places the three that matter.
    parent.SetWorldPlacement({{0.0f, 0.0f}, {100.0f, 100.0f}}, {1.0f, 1.0f}, {50.0f, 50.0f});
    anchor.SetWorldPlacement({{140.0f, 90.0f}, {20.0f, 20.0f}}, {1.0f, 1.0f}, {150.0f, 100.0f});
    auto* slide = Engine::GameObject::Create("Slide")->AddComponent<MovableControl>();
    slide->panel = &moved;
    EXPECT_EQ(slide->GetTargetAnchoredPosition(&anchor, std::nullopt), glm::vec2(100.0f, 50.0f));
    // Reading the position must not leave the anchor moved under the panel's parent.
    EXPECT_EQ(anchor.Parent(), &other);
    EXPECT_EQ(slide->GetTargetAnchoredPosition(nullptr, std::nullopt), moved.rect.anchoredPosition)
        << "no anchor: the panel keeps its place";
}

TEST(VisibilityMask, CombinedFlagsNeedEveryBitAndAllOrNoneAreAlwaysAllowed)
{
    UIElementsVisibilityManager::Reset();
    const UIElements counterAndBar = UIElements::MoneyCounter | UIElements::PerformanceBar;
    // 8200 is 8192 + 8, one bit from each flag, so the combined value needs both bits set in the
    // mask.
    EXPECT_EQ(static_cast<int>(counterAndBar), 8200);
    EXPECT_TRUE(UIElementsVisibilityManager::CanBeVisible(counterAndBar));
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::PerformanceBar, false);
    EXPECT_FALSE(UIElementsVisibilityManager::CanBeVisible(counterAndBar));
    EXPECT_TRUE(UIElementsVisibilityManager::CanBeVisible(UIElements::MoneyCounter));
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::All, false);
    // With the mask emptied, a plain test of every bit would refuse All; it is let through as a
    // special case, as None is.
    EXPECT_TRUE(UIElementsVisibilityManager::CanBeVisible(UIElements::All));
    EXPECT_TRUE(UIElementsVisibilityManager::CanBeVisible(UIElements::None));
    UIElementsVisibilityManager::Reset();
}

namespace
{
class CountingElement : public IUIElement
{
  public:
    void UpdateVisibility() override { ++updates; }
    int updates = 0;
};
} // namespace

TEST(VisibilityMask, SettingTheMaskToItsValueCallsNoElement)
{
    UIElementsVisibilityManager::Reset();
    CountingElement element;
    UIElementsVisibilityManager::RegisterElement(element);
    EXPECT_EQ(element.updates, 1) << "applied at registration";
    // Reset leaves each flag on, so turning Timer on changes nothing and the count stays at the 1
    // made by registration; turning it off is the first real change.
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::Timer, true);
    EXPECT_EQ(element.updates, 1);
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::Timer, false);
    EXPECT_EQ(element.updates, 2);
    UIElementsVisibilityManager::Reset();
}
