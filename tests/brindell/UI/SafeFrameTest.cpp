/*
 * Checks how a frame element's anchors are derived from the screen's safe area and extra margins.
 * Each check overrides the device's screen, builds a canvas with one adapter on it and updates the
 * canvas to start the adapter before reading the anchors. The override is shared by the whole
 * program, so both tests clear it at the end.
 */
#include "brindell/UI/Runtime/Overriders/CanvasSafeFrameAdapter.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

using Brindell::UI::Overriders::CanvasSafeFrameAdapter;

TEST(SafeFrame, AnchorsFollowTheSafeAreaAndTheMargins)
{
    const struct
    {
        const char* name;
        float safeX, safeY, safeWidth, safeHeight;
        // Margins in pixels, in the order SetScreenOffsets takes them.
        float top, left, bottom, right;
        glm::vec2 anchorMin, anchorMax;
    } cases[] = {
        {"whole screen, no margins", 0, 0, 1000, 2000, 0, 0, 0, 0, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"a bottom margin of 100 px", 0, 0, 1000, 2000, 0, 0, 100, 0, {0.0f, 0.05f}, {1.0f, 1.0f}},
        {"a notch of 80 px on top", 0, 0, 1000, 1920, 0, 0, 0, 0, {0.0f, 0.0f}, {1.0f, 0.96f}},
        {"side insets and margins", 50, 20, 900, 1960, 10, 30, 40, 20, {0.08f, 0.03f}, {0.93f, 0.985f}},
        {"margins larger than the area invert it",
         0,
         0,
         1000,
         2000,
         1500,
         0,
         1500,
         0,
         {0.0f, 0.75f},
         {1.0f, 0.25f}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        Engine::ScreenInfo screen;
        screen.width = 1000;
        screen.height = 2000;
        screen.safeX = row.safeX;
        screen.safeY = row.safeY;
        screen.safeWidth = row.safeWidth;
        screen.safeHeight = row.safeHeight;
        Engine::Device::OverrideScreen(screen);
        Engine::UI::Canvas canvas;
        auto& frame = canvas.Root().AddChild("SafeFrame");
        auto& adapter = frame.AddComponent<CanvasSafeFrameAdapter>();
        canvas.Update(); // starts it
        adapter.SetScreenOffsets(row.top, row.left, row.bottom, row.right);
        EXPECT_NEAR(frame.rect.anchorMin.x, row.anchorMin.x, 1e-6f);
        EXPECT_NEAR(frame.rect.anchorMin.y, row.anchorMin.y, 1e-6f);
        EXPECT_NEAR(frame.rect.anchorMax.x, row.anchorMax.x, 1e-6f);
        EXPECT_NEAR(frame.rect.anchorMax.y, row.anchorMax.y, 1e-6f);
        EXPECT_EQ(frame.rect.sizeDelta, glm::vec2(0.0f));
    }
    Engine::Device::ClearOverrides();
}

TEST(SafeFrame, StartComputesTheFrameOnce)
{
    Engine::ScreenInfo screen;
    screen.width = 1000;
    screen.height = 2000;
    screen.safeHeight = 1900;
    screen.safeWidth = 1000;
    Engine::Device::OverrideScreen(screen);
    Engine::UI::Canvas canvas;
    auto& frame = canvas.Root().AddChild("SafeFrame");
    frame.AddComponent<CanvasSafeFrameAdapter>();
    canvas.Update();
    // 1900 of 2000 pixels, with no margins set.
    EXPECT_NEAR(frame.rect.anchorMax.y, 0.95f, 1e-6f);
    screen.safeHeight = 2000; // an orientation change needs a new call
    Engine::Device::OverrideScreen(screen);
    canvas.Update();
    // Still 0.95 and not 1.0, because a later update does not read the screen again.
    EXPECT_NEAR(frame.rect.anchorMax.y, 0.95f, 1e-6f);
    Engine::Device::ClearOverrides();
}
