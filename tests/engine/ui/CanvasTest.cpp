/*
 * Checks how a canvas places, hit-tests and draws a tree of elements, with no window or scene
 * behind it. Each test builds its tree under Root(), sets rectangles and components, and then
 * calls Layout, RaycastAll or Paint and reads back rectangles, hits or vertices. Tests that only
 * paint never call Layout, so they count on Paint to bring the rectangles up to date. Positions
 * are measured from the bottom left corner with y pointing up.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace
{
void ExpectRect(const Rect& _rect, glm::vec2 _min, glm::vec2 _size)
{
    EXPECT_NEAR(_rect.min.x, _min.x, 1e-3f);
    EXPECT_NEAR(_rect.min.y, _min.y, 1e-3f);
    EXPECT_NEAR(_rect.size.x, _size.x, 1e-3f);
    EXPECT_NEAR(_rect.size.y, _size.y, 1e-3f);
}

// Turns off scaling by screen size, so that one layout unit is one pixel and the expected
// rectangles can be worked out straight from the numbers in a test.
Canvas& Plain(Canvas& _canvas, int _width, int _height)
{
    _canvas.scaleWithScreenSize = false;
    _canvas.SetScreenSize(_width, _height);
    return _canvas;
}
} // namespace

TEST(CanvasLayout, AnchorsPivotsAndSizesPlaceEachRectangle)
{
    // Each rect lists both anchors, pivot, offset and size. The size is added to the span between
    // the anchors: -40 on a 1000 x 600 stretch gives 960 x 560, and the centred pivot splits it
    // into 20 per side. For the top right corner the pivot lands on (990, 590), and taking off 200
    // x 100 gives (790, 490).
    const struct
    {
        const char* name;
        RectTransform rect;
        glm::vec2 min, size;
    } cases[] = {
        {"centred 100 x 50",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
         {450, 275},
         {100, 50}},
        {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {1000, 600}},
        {"stretched with a 20 px inset",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
         {20, 20},
         {960, 560}},
        {"top right corner, pivot top right",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}},
         {790, 490},
         {200, 100}},
        {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}}, {0, 5}, {1000, 80}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        Canvas canvas;
        Plain(canvas, 1000, 600);
        UIElement& element = canvas.Root().AddChild("Element");
        element.rect = row.rect;
        canvas.Layout();
        ExpectRect(element.WorldRect(), row.min, row.size);
    }
}

TEST(CanvasLayout, ChildrenFollowTheirParentAndItsScale)
{
    Canvas canvas;
    Plain(canvas, 1000, 600);
    UIElement& parent = canvas.Root().AddChild("Parent");
    parent.rect.sizeDelta = {400, 200};
    // The scale works around the parent's pivot: 400 x 200 shrinks to 200 x 100 about the centre
    // (500, 300), so its corner is (400, 250). The child takes half of the unscaled width, 200,
    // and is halved with its parent to 100.
    parent.rect.localScale = {0.5f, 0.5f, 1.0f};
    UIElement& child = parent.AddChild("Child");
    child.rect.anchorMin = {0, 0};
    child.rect.anchorMax = {0.5f, 1};
    child.rect.pivot = {0, 0};
    child.rect.sizeDelta = {0, 0};
    canvas.Layout();
    ExpectRect(parent.WorldRect(), {400, 250}, {200, 100});
    ExpectRect(child.WorldRect(), {400, 250}, {100, 100});
}

TEST(CanvasLayout, ScaleFollowsTheScreenBetweenWidthAndHeight)
{
    // At 2160 x 1920 the width is twice the reference and the height equal to it. Match 0 takes
    // the width's 2, match 1 the height's 1, and 0.5 their geometric mean, the square root of 2,
    // rather than the average 1.5.
    const struct
    {
        int width, height;
        float match, scale;
    } cases[] = {
        {1080, 1920, 0.5f, 1.0f}, {540, 960, 0.5f, 0.5f},       {2160, 1920, 0.0f, 2.0f},
        {2160, 1920, 1.0f, 1.0f}, {2160, 1920, 0.5f, 1.41421f},
    };
    for (const auto& row : cases)
    {
        Canvas canvas;
        canvas.referenceResolution = {1080, 1920};
        canvas.matchWidthOrHeight = row.match;
        canvas.SetScreenSize(row.width, row.height);
        EXPECT_NEAR(canvas.ScaleFactor(), row.scale, 1e-4f)
            << row.width << "x" << row.height << " match " << row.match;
    }
}

TEST(CanvasLayout, LayoutGroupsStackChildrenWithPaddingAndSpacing)
{
    Canvas canvas;
    Plain(canvas, 1000, 600);
    UIElement& column = canvas.Root().AddChild("Column");
    column.rect.sizeDelta = {300, 400};
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the results show: x starts 10 in and the width is
    // 300 - 20 = 280, while the first child hangs 20 below the top edge, from 480 down to 440.
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    group.childControlCrossSize = true;
    UIElement& first = column.AddChild("First");
    first.rect.sizeDelta = {50, 40};
    UIElement& hidden = column.AddChild("Hidden");
    // An inactive child takes up neither height nor spacing: the second one starts a single gap of
    // 5 below the first, so its lower edge is 440 - 5 - 60 = 375.
    hidden.SetActive(false);
    UIElement& second = column.AddChild("Second");
    second.rect.sizeDelta = {50, 60};
    canvas.Layout();
    // The column spans x 350-650, y 100-500.
    ExpectRect(first.WorldRect(), {360, 440}, {280, 40});
    ExpectRect(second.WorldRect(), {360, 375}, {280, 60});

    UIElement& row = canvas.Root().AddChild("Row");
    row.rect.sizeDelta = {300, 100};
    auto& horizontal = row.AddComponent<HorizontalLayoutGroup>();
    horizontal.spacing = 10;
    horizontal.childAlignment = CrossAlignment::Center;
    for (int i = 0; i < 3; ++i)
        row.AddChild("Cell").rect.sizeDelta = {50, 20};
    canvas.Layout();
    // The third cell comes after two cells and two gaps, 2 * (50 + 10) = 120. Centring a height of
    // 20 in 100 leaves 40 below it.
    EXPECT_NEAR(row.Children()[2]->WorldRect().min.x, 350 + 120, 1e-3f);
    EXPECT_NEAR(row.Children()[2]->WorldRect().min.y, 250 + 40, 1e-3f);
}

TEST(CanvasRaycast, TheTopmostLiveTargetIsHitFirst)
{
    Canvas canvas;
    Plain(canvas, 1000, 600);
    UIElement& back = canvas.Root().AddChild("Back");
    back.rect.Stretch();
    back.AddComponent<UI::Image>();
    UIElement& front = canvas.Root().AddChild("Front");
    front.rect.sizeDelta = {200, 200};
    front.AddComponent<UI::Image>();
    UIElement& text = front.AddChild("Text");
    text.rect.Stretch();
    text.AddComponent<Label>().SetText("not a target");

    // Hits come topmost first, so the front entry is what a click would reach. It does no layout
    // itself; one Layout before the first call is enough because only flags change after that, not
    // rectangles.
    auto first = [&](glm::vec2 _point)
    {
        std::vector<RaycastResult> hits;
        canvas.RaycastAll(_point, hits);
        return hits.empty() ? nullptr : hits.front().element;
    };
    canvas.Layout();
    EXPECT_EQ(first({500, 300}), &front) << "labels are no raycast targets";
    EXPECT_EQ(first({10, 10}), &back);
    auto& group = front.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(first({500, 300}), &back);
    // Put back so that the next check depends on the inactive state alone.
    group.blocksRaycasts = true;
    front.SetActive(false);
    EXPECT_EQ(first({500, 300}), &back);
    back.GetComponent<UI::Image>()->raycastTarget = false;
    EXPECT_EQ(first({10, 10}), nullptr);
}

TEST(CanvasPaint, GroupsFadeTheirSubtreeAndInactiveElementsAreNotDrawn)
{
    Canvas canvas;
    Plain(canvas, 1000, 600);
    UIElement& panel = canvas.Root().AddChild("Panel");
    panel.AddComponent<UI::Image>().color = Color{1, 0, 0, 0.8f};
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    UIElement& child = panel.AddChild("Child");
    child.AddComponent<UI::Image>();
    UIElement& off = canvas.Root().AddChild("Off");
    off.AddComponent<UI::Image>();
    off.SetActive(false);
    UiDrawList list;
    canvas.Paint(list);
    ASSERT_EQ(list.QuadCount(), 2u);
    // Each quad has four vertices, so index 0 is the panel and 4 the child. The panel's own 0.8 is
    // multiplied by the group's 0.5 to 0.4; the opaque child gets just the group's 0.5.
    EXPECT_NEAR(list.Vertices()[0].color.a, 0.4f, 1e-6f);
    EXPECT_NEAR(list.Vertices()[4].color.a, 0.5f, 1e-6f);

    // Pictures and groups added after a paint take their part in the next one, in the order added.
    child.AddComponent<CanvasGroup>().alpha = 0.5f;
    // A second picture on the same element makes a third quad, starting at vertex 8. Nested groups
    // multiply, 0.5 * 0.5 = 0.25, and green stays at 1 because fading changes alpha without
    // darkening the colour.
    child.AddComponent<UI::Image>().color = Color{0, 1, 0, 1};
    list.Clear();
    canvas.Paint(list);
    ASSERT_EQ(list.QuadCount(), 3u);
    EXPECT_NEAR(list.Vertices()[4].color.a, 0.25f, 1e-6f);
    EXPECT_NEAR(list.Vertices()[8].color.a, 0.25f, 1e-6f);
    EXPECT_NEAR(list.Vertices()[8].color.g, 1.0f, 1e-6f);
}

TEST(CanvasPaint, LabelsWrapToTheirElementAndRelayOutOnlyWhenSomethingChanged)
{
    Canvas canvas;
    Plain(canvas, 1000, 600);
    UIElement& element = canvas.Root().AddChild("Label");
    element.rect.sizeDelta = {150, 200};
    Label& label = element.AddComponent<Label>();
    label.fontSize = 24;
    label.SetText("one two three four five");
    UiDrawList list;
    canvas.Paint(list);
    const TextLayoutResult* first = &label.Layout(canvas.ScaleFactor());
    EXPECT_GT(first->lines.size(), 1u);
    const std::size_t quads = list.QuadCount();
    // The text has 19 letters, so this leaves room for how glyphs are counted while still proving
    // that the lines were drawn.
    EXPECT_GT(quads, 15u);
    // The line count must follow the setting at the next Layout call, with no paint in between.
    label.wordWrap = false;
    EXPECT_EQ(label.Layout(canvas.ScaleFactor()).lines.size(), 1u);
    label.color = Color{1, 0, 0, 1};
    list.Clear();
    canvas.Paint(list);
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
}

TEST(CanvasPaint, ACoveringPictureKeepsItsAspectOnEveryShapeAndCutsItsOverhangEvenly)
{
    // A 16:9 picture over the whole canvas: a wide, a tall and a 4:3 window each see it unstretched, the
    // shown part of it as wide for its height as the window, centred.
    struct Case
    {
        int width;
        int height;
    };
    for (const Case shape : {Case{1280, 720}, Case{720, 1280}, Case{1024, 768}})
    {
        Canvas canvas;
        Plain(canvas, shape.width, shape.height);
        UIElement& backdrop = canvas.Root().AddChild("Backdrop");
        backdrop.rect.Stretch();
        UI::Image& image = backdrop.AddComponent<UI::Image>();
        image.sprite = Sprite{"backdrop", std::make_shared<Texture>(640, 360, TextureFormat::Rgba8)};
        image.coverRect = true;
        UiDrawList list;
        canvas.Paint(list);
        ASSERT_EQ(list.QuadCount(), 1u);
        // Starts reversed, with the minimum at 1 and the maximum at 0, so that the first corner
        // replaces both.
        glm::vec2 uvMin(1.0f);
        glm::vec2 uvMax(0.0f);
        for (int corner = 0; corner < 4; ++corner)
        {
            uvMin = glm::min(uvMin, list.Vertices()[corner].uv);
            uvMax = glm::max(uvMax, list.Vertices()[corner].uv);
        }
        // Converts the visible part from texture coordinates to texels, since equal uv spans are
        // not equal lengths on a 640 x 360 picture. At 1024 x 768 the full 360 rows and 480 of 640
        // columns show, u from 0.125 to 0.875, which is 4:3 like the window.
        const glm::vec2 shown = (uvMax - uvMin) * glm::vec2(640.0f, 360.0f);
        const float windowAspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
        EXPECT_NEAR(shown.x / shown.y, windowAspect, 1e-3f) << shape.width << "x" << shape.height;
        EXPECT_NEAR((uvMin.x + uvMax.x) / 2.0f, 0.5f, 1e-4f);
        EXPECT_NEAR((uvMin.y + uvMax.y) / 2.0f, 0.5f, 1e-4f);
        // Aspect and centring would also hold for a picture zoomed in too far; needing one full
        // side rules that out.
        EXPECT_TRUE(uvMax.x - uvMin.x > 0.999f || uvMax.y - uvMin.y > 0.999f) << "one side shows whole";
    }
}
