// A one-line label too long for its element shrinks to fit, whether the element has a width of its own or
// takes it from its parent (a settings row's name between its icon and its control).
#include "game/frontend/FitTextWidth.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/frontend/MenuWidgets.h"

#include <gtest/gtest.h>

#include <string>

using Brindell::Zintar2::FrontEnd::FitTextWidth;
using Brindell::Zintar2::FrontEnd::MenuWidgets;
using Engine::UI::Canvas;
using Engine::UI::Label;
using Engine::UI::UIElement;

namespace
{
struct FitCase
{
    const char* name;
    bool stretched;
    std::string text;
    bool shrinks;
};

class FitTextWidths : public ::testing::TestWithParam<FitCase>
{
  protected:
    FitTextWidths()
    {
        canvas.scaleWithScreenSize = false;
        canvas.SetScreenSize(1000, 600);
    }
    Canvas canvas;
};

TEST_P(FitTextWidths, ALabelWiderThanItsElementShrinksToItsWidthAndNoFurther)
{
    const FitCase& fit = GetParam();
    UIElement& row = canvas.Root().AddChild("Row");
    row.rect.sizeDelta = {400.0f, 80.0f};
    UIElement& name = row.AddChild("Name");
    if (fit.stretched)
    {
        // 300 units wide: 60 kept free at the left for an icon, 40 at the right for a control.
        name.rect.anchorMin = {0.0f, 0.0f};
        name.rect.anchorMax = {1.0f, 1.0f};
        name.rect.sizeDelta = {-100.0f, 0.0f};
        name.rect.anchoredPosition = {10.0f, 0.0f};
    }
    else
        name.rect.sizeDelta = {300.0f, 80.0f};
    Label& label = name.AddComponent<Label>();
    label.fontSize = 40.0f;
    label.SetText(fit.text);
    MenuWidgets::FitWidth(label);
    // The first frame lays the element out, the second fits the text to it.
    canvas.Update();
    canvas.Update();

    if (!fit.shrinks)
    {
        EXPECT_FLOAT_EQ(label.fontSize, 40.0f);
        return;
    }
    EXPECT_LT(label.fontSize, 40.0f);
    EXPECT_GE(label.fontSize, 40.0f * name.GetComponent<FitTextWidth>()->minimumRatio);
    EXPECT_LE(label.PreferredSize(1.0f).x, 300.0f + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Elements, FitTextWidths,
                         ::testing::Values(FitCase{"OwnWidthShortText", false, "Sound", false},
                                           FitCase{"OwnWidthLongWord", false, "Strømsparingsmodus", true},
                                           FitCase{"StretchedShortText", true, "Sound", false},
                                           FitCase{"StretchedLongWord", true, "Strømsparingsmodus", true}),
                         [](const ::testing::TestParamInfo<FitCase>& _info)
                         { return std::string(_info.param.name); });
} // namespace
