// A tab bar reads from the right in Arabic: its tabs, their icons and names change sides, labels align to the
// other edge, tabs added later follow, and a left-to-right language gets the layout back as it was built.
#include "tests/support/TempPreferences.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/frontend/RightToLeftMirror.h"
#include "game/levels/GameLanguageProvider.h"

#include <gtest/gtest.h>

using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Brindell::Zintar2::FrontEnd::RightToLeftMirror;
using Engine::UI::UIElement;

namespace
{
// A 1000 by 600 canvas with one 800-wide bar that carries the mirror and starts with no tabs, in
// English. Tests add tabs, switch the language and update the canvas before they read the
// rectangles.
class RightToLeftMirrors : public ::testing::Test
{
  protected:
    RightToLeftMirrors()
    {
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        I18n::SetCurrentLanguage(Language::EN, false, false);
        // Without scaling, a canvas unit is a pixel of the 1000-wide screen, so the tests can
        // compare world positions with its middle, 500.
        canvas.scaleWithScreenSize = false;
        canvas.SetScreenSize(1000, 600);
        bar = &canvas.Root().AddChild("Bar");
        bar->rect.sizeDelta = {800.0f, 100.0f};
        bar->AddComponent<RightToLeftMirror>();
    }
    ~RightToLeftMirrors() override
    {
        // The language and the content directory are global, so both are put back for the tests
        // that follow.
        I18n::Reset();
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    }

    // A tab anchored at the bar's left edge, with its name left-aligned inside it.
    UIElement& AddTab(float _x)
    {
        UIElement& tab = bar->AddChild("Tab");
        // Both anchors and the pivot have x = 0, so _x is the distance from the bar's left edge to
        // the tab's left edge.
        tab.rect.anchorMin = tab.rect.anchorMax = {0.0f, 0.5f};
        tab.rect.pivot = {0.0f, 0.5f};
        tab.rect.sizeDelta = {200.0f, 80.0f};
        tab.rect.anchoredPosition = {_x, 0.0f};
        UIElement& name = tab.AddChild("Name");
        // The name takes the right 80% of the tab, 40 to 200 of its 200 units, leaving the left
        // part free; mirrored, it takes 0 to 160.
        name.rect.anchorMin = {0.2f, 0.0f};
        name.rect.anchorMax = {1.0f, 1.0f};
        name.AddComponent<Engine::UI::Label>().alignment = Engine::TextAlignment::Left;
        return tab;
    }

    ZtTest::TempPreferences preferences;
    Engine::UI::Canvas canvas;
    UIElement* bar = nullptr;
};

// Mirroring turns each x of the anchors and the pivot into 1 - x, negates the position's x and
// leaves every y alone. The anchors also trade places: a stretch from 0.2 to 1.0 becomes 0.0 to
// 0.8, where flipping each on its own would put the minimum above the maximum. A centred element,
// the third case, stays as it was.
TEST(RightToLeftMirror, AnElementTakesTheOtherSideOfItsParentAndMirroringTwiceGivesItBack)
{
    struct Case
    {
        glm::vec2 anchorMin, anchorMax, pivot, position;
        glm::vec2 mirroredAnchorMin, mirroredAnchorMax, mirroredPivot, mirroredPosition;
    };
    const Case cases[] = {
        {{0.0f, 0.5f},
         {0.0f, 0.5f},
         {0.0f, 0.5f},
         {30.0f, 4.0f},
         {1.0f, 0.5f},
         {1.0f, 0.5f},
         {1.0f, 0.5f},
         {-30.0f, 4.0f}},
        {{0.2f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.8f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f}},
        {{0.5f, 0.0f},
         {0.5f, 0.0f},
         {0.5f, 0.0f},
         {0.0f, 10.0f},
         {0.5f, 0.0f},
         {0.5f, 0.0f},
         {0.5f, 0.0f},
         {0.0f, 10.0f}},
    };
    for (const Case& c : cases)
    {
        Engine::UI::RectTransform rect;
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        const Engine::UI::RectTransform mirrored = RightToLeftMirror::Mirrored(rect);
        // The comparison has a tolerance because 1 - x is rounded in floats: 1 - 0.2 need not
        // equal 0.8 exactly.
        const auto near = [](glm::vec2 _a, glm::vec2 _b)
        { return glm::all(glm::lessThan(glm::abs(_a - _b), glm::vec2(1e-5f))); };
        EXPECT_TRUE(near(mirrored.anchorMin, c.mirroredAnchorMin));
        EXPECT_TRUE(near(mirrored.anchorMax, c.mirroredAnchorMax));
        EXPECT_TRUE(near(mirrored.pivot, c.mirroredPivot));
        EXPECT_TRUE(near(mirrored.anchoredPosition, c.mirroredPosition));
        const Engine::UI::RectTransform back = RightToLeftMirror::Mirrored(mirrored);
        EXPECT_TRUE(near(back.anchorMin, rect.anchorMin));
        EXPECT_TRUE(near(back.anchoredPosition, rect.anchoredPosition));
    }
}

TEST_F(RightToLeftMirrors, TabsReadFromTheRightInArabicAndComeBackInEnglish)
{
    UIElement& first = AddTab(30.0f);
    canvas.Update();
    EXPECT_LT(first.WorldRect().min.x, 500.0f) << "English: the first tab at the left";

    I18n::SetCurrentLanguage(Language::AR, false, false);
    // World rectangles are the result of a layout pass, so the canvas is updated after the switch
    // and before they are read.
    canvas.Update();
    canvas.Update();
    EXPECT_GT(first.WorldRect().min.x, 500.0f) << "Arabic: the first tab at the right";
    EXPECT_EQ(first.Children().front()->GetComponent<Engine::UI::Label>()->alignment,
              Engine::TextAlignment::Right);
    // A tab made later, for a track that appeared, reads from the right too.
    UIElement& second = AddTab(250.0f);
    canvas.Update();
    canvas.Update();
    // Within the 800-wide bar the tabs are built at 30 to 230 and 250 to 450. Mirrored, they lie
    // at 570 to 770 and 350 to 550, so the second ends 20 units before the first begins.
    EXPECT_LT(second.WorldRect().Max().x, first.WorldRect().min.x);

    I18n::SetCurrentLanguage(Language::EN, false, false);
    canvas.Update();
    canvas.Update();
    EXPECT_EQ(first.rect.anchoredPosition.x, 30.0f);
    // The second tab was never laid out in English before, yet it too must return to the anchors
    // it was built with, not keep the mirrored 1.
    EXPECT_EQ(second.rect.anchorMin.x, 0.0f);
    EXPECT_EQ(first.Children().front()->GetComponent<Engine::UI::Label>()->alignment,
              Engine::TextAlignment::Left);
}
} // namespace
