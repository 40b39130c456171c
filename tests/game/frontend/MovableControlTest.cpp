#include "tests/engine/support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/UIElementsVisibilityManager.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::FrontEnd;

namespace
{
class SlidingPanel : public EngineFixture
{
  protected:
    SlidingPanel()
    {
        UIElementsVisibilityManager::Reset();
        control = Engine::GameObject::Create("Panel")->AddComponent<MovableControl>();
        control->panel = &panel;
        control->canvasGroup = &panel.AddComponent<Engine::UI::CanvasGroup>();
        control->shownPosition = {0.0f, 0.0f};
        control->hiddenPosition = {0.0f, -100.0f};
        control->visibilityFlag = UIElements::MoneyCounter;
        control->Hide(0.0f, true);
        RunFrames(1);
    }
    ~SlidingPanel() override { UIElementsVisibilityManager::Reset(); }

    Engine::UI::UIElement panel;
    MovableControl* control = nullptr;
};
} // namespace

TEST_F(SlidingPanel, SlidesInAndOutOverItsMoveTime)
{
    EXPECT_FALSE(panel.ActiveSelf());
    control->Show(0.0f, false);
    EXPECT_TRUE(panel.ActiveSelf());
    RunFrames(4);
    EXPECT_LT(panel.rect.anchoredPosition.y, 0.0f);
    EXPECT_GT(panel.rect.anchoredPosition.y, -100.0f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(control->canvasGroup->alpha, 1.0f);
    control->Hide(0.0f, false);
    RunFrames(10);
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, -100.0f);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(SlidingPanel, StaysHiddenWhileItsVisibilityFlagIsOff)
{
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, false);
    control->Show(0.0f, false);
    EXPECT_FALSE(control->IsShown());
    EXPECT_FALSE(panel.ActiveSelf());
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, true);
    control->Show(0.0f, true);
    EXPECT_TRUE(control->IsShown());
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, false);
    EXPECT_FALSE(control->IsShown()) << "hidden at once when its flag goes off";
    EXPECT_FALSE(panel.ActiveSelf());
}
