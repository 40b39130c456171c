/*
 * Drives the switch and the drop-down on a 1000 x 1000 canvas and checks the events they raise and
 * the layout that follows. A test builds its control under the canvas root, runs Update, then acts
 * through Click or the control's own methods. Click hands the event straight to the element's
 * handlers, while TopmostAt asks the canvas what a press at a point would meet. The drop-down
 * tests open their lists in the shared overlay, outside the control's own branch of the tree.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace Engine::UI;

namespace
{
// The element drawn topmost under a point of the canvas (in canvas units, the canvas at scale 1).
UIElement* TopmostAt(const Canvas& _canvas, glm::vec2 _point)
{
    std::vector<Engine::UI::RaycastResult> hits;
    _canvas.RaycastAll(_point, hits);
    // Null when the point meets nothing, so callers assert before using the result.
    return hits.empty() ? nullptr : hits.front().element;
}

void Click(UIElement& _element)
{
    PointerEventData data(nullptr);
    data.button = InputButton::Left;
    // Only handlers on this very element are called, with no raycast and no passing up to a
    // parent, so refusing a press is left to the control itself.
    for (IPointerClickHandler* handler : _element.GetComponents<IPointerClickHandler>())
        handler->OnPointerClick(data);
}

class Controls : public ::testing::Test
{
  protected:
    Controls()
    {
        // Keeps one canvas unit to one pixel, so the literal positions and sizes in the tests
        // hold.
        canvas.scaleWithScreenSize = false;
        canvas.SetScreenSize(1000, 1000);
        overlay = &canvas.Root().AddChild("Overlay");
        overlay->rect.Stretch();
    }
    Canvas canvas;
    UIElement* overlay = nullptr;
};

TEST_F(Controls, ASwitchFlipsOnAClickOrASubmitAndCanBeSetQuietly)
{
    UIElement& element = canvas.Root().AddChild("Switch");
    auto& toggle = element.AddComponent<Toggle>();
    UIElement& knob = element.AddChild("Knob");
    toggle.knob = &knob;
    std::vector<bool> heard;
    toggle.onValueChanged.Subscribe([&](bool _on) { heard.push_back(_on); });
    canvas.Update();
    Click(element);
    BaseEventData submit(nullptr);
    toggle.OnSubmit(submit);
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    // The click turns it on (true) and the submit turns it off (false). The quiet set turns it on
    // unheard, and SetIsOn(true) then finds nothing to change, so two entries remain.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    canvas.Update();
    EXPECT_EQ(knob.rect.anchorMin.x, 1.0f) << "on: the knob at the right end";
    toggle.onAtRight = false;
    canvas.Update();
    EXPECT_EQ(knob.rect.anchorMin.x, 0.0f) << "mirrored for a right-to-left layout";
    toggle.interactable = false;
    Click(element);
    EXPECT_EQ(heard.size(), 2u) << "a switch that is not interactable does not flip";
}

TEST_F(Controls, AListOpensOverEverythingAndPicksTheOptionPressed)
{
    UIElement& element = canvas.Root().AddChild("List");
    element.rect.sizeDelta = {300.0f, 80.0f};
    element.rect.anchoredPosition = {0.0f, 200.0f};
    auto& dropdown = element.AddComponent<Dropdown>();
    dropdown.listParent = overlay;
    dropdown.listStyle.rowHeight = 100.0f;
    dropdown.AddOptions({"one", "two", "three"});
    std::vector<int> picked;
    dropdown.onValueChanged.Subscribe([&](int _index) { picked.push_back(_index); });
    canvas.Update();
    Click(element);
    ASSERT_TRUE(dropdown.IsExpanded());
    canvas.Update();
    // The list hangs under the control (its top at the control's bottom), one row an option.
    UIElement* hit = TopmostAt(canvas, {500.0f, element.WorldRect().min.y - 250.0f});
    ASSERT_NE(hit, nullptr);
    // Rows are 100 high, so 250 below the control falls midway in the third row, index 2.
    EXPECT_EQ(hit->name, "Option2");
    // Opaque: the words of the screen behind do not show between the options.
    ASSERT_NE(hit->Parent(), nullptr);
    EXPECT_EQ(hit->Parent()->GetComponent<Engine::UI::Image>()->color.a, 1.0f);
    Click(*hit);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(dropdown.Value(), 2);

    Click(element);
    canvas.Update();
    hit = TopmostAt(canvas, {50.0f, 950.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "DropdownBlocker") << "beside the list, a press only closes it";
    Click(*hit);
    EXPECT_FALSE(dropdown.IsExpanded());
    // Closing through the blocker raises no event: the one entry is still the earlier pick.
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(Controls, AListTallerThanTheScreenGoesInColumnsAndTheKeysWalkIt)
{
    UIElement& element = canvas.Root().AddChild("Languages");
    element.rect.sizeDelta = {200.0f, 80.0f};
    auto& dropdown = element.AddComponent<Dropdown>();
    dropdown.listParent = overlay;
    dropdown.listStyle.rowHeight = 100.0f;
    std::vector<std::string> options;
    for (int index = 0; index < 23; ++index)
        options.push_back("language " + std::to_string(index));
    dropdown.AddOptions(options);
    canvas.Update();
    dropdown.Show();
    canvas.Update();
    const UIElement* list = overlay->FindChild("DropdownList");
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->WorldRect().size.y, 1000.0f);
    // At most ten rows of 100 fit in 1000, so 23 options need three columns. 23 / 3 rounds up to
    // eight rows, and 3 x 200 gives the width.
    EXPECT_EQ(list->WorldRect().size.x, 600.0f) << "three columns of eight rows, at the control's width";
    EXPECT_GE(list->WorldRect().min.x, 0.0f);
    EXPECT_LE(list->WorldRect().Max().x, 1000.0f);
    dropdown.MoveHighlight(1);
    dropdown.MoveHighlightAcross(1);
    // Options fill one column before the next, so a step across adds eight: 0 + 1 + 8 = 9.
    EXPECT_EQ(dropdown.HighlightedIndex(), 9);
    dropdown.MoveHighlight(-50);
    // 9 - 50 would be negative; the highlight stops at the first option instead of wrapping round.
    EXPECT_EQ(dropdown.HighlightedIndex(), 0);
    dropdown.MoveHighlightAcross(2);
    dropdown.SubmitHighlight();
    EXPECT_EQ(dropdown.Value(), 16);
}

TEST_F(Controls, TheListOfADestroyedControlAnswersNothing)
{
    UIElement& holder = canvas.Root().AddChild("Holder");
    UIElement& element = holder.AddChild("List");
    auto& dropdown = element.AddComponent<Dropdown>();
    dropdown.listParent = overlay;
    dropdown.AddOptions({"a", "b"});
    canvas.Update();
    dropdown.Show();
    // The list lives in the overlay, not under holder, so its elements outlast the control. From
    // here on holder, element and dropdown refer to destroyed objects and must not be used.
    canvas.Root().DestroyChild(holder);
    UIElement* blocker = overlay->FindChild("DropdownBlocker");
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->ActiveSelf()) << "hidden with its control";
    // Click reaches hidden elements too. Nothing is compared afterwards: the test is that both
    // presses return although their control is gone.
    Click(*blocker);
    Click(*overlay->FindChild("DropdownList")->FindChild("Option0"));
}
} // namespace
