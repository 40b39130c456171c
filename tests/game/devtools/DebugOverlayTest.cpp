// The developer overlay's text and its switch.
#include "tests/engine/support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/devtools/Overlays/FPSAndRAMCounterCanvas.h"

#include <gtest/gtest.h>

using Brindell::Platforms::LowPowerModeSetting;
using Brindell::Zintar2::DevTools::FPSAndRAMCounterCanvas;

// BuildText works from the measures alone, so exact figures can be checked without running frames.
TEST(DebugOverlay, TheTextTellsThePowerModeFramesAndMemory)
{
    struct Case
    {
        LowPowerModeSetting setting;
        bool lowPower;
        std::optional<float> frameTime;
        const char* expectedStart;
    };
    // The setting decides the mode shown: Never gives normal power even when the device reports
    // low power. A frame time of 0.005 s is 5 ms, padded to "05.00", and 1 / 0.005 gives 200 FPS.
    const Case cases[] = {
        {LowPowerModeSetting::Auto, false, std::nullopt,
         "Normal Power Mode (Auto)\nFrame time: Buffering...\nFPS: Buffering...\n"},
        {LowPowerModeSetting::Auto, true, 1.0f / 30.0f,
         "<color=red>Low Power Mode (Auto)</color>\nFrame time: 33.33 ms\nFPS: 30.00\n"},
        {LowPowerModeSetting::Never, true, 0.005f,
         "<color=yellow>Normal Power Mode (Forced)</color>\nFrame time: 05.00 ms\nFPS: 200.00\n"},
        {LowPowerModeSetting::Always, false, 0.1f,
         "<color=yellow>Low Power Mode (Forced)</color>\nFrame time: 100.00 ms\nFPS: 10.00\n"},
    };
    for (const Case& row : cases)
    {
        FPSAndRAMCounterCanvas::Measures measures;
        measures.setting = row.setting;
        measures.isInLowPowerMode = row.lowPower;
        measures.averageFrameTime = row.frameTime;
        measures.averageFPS = row.frameTime ? 1.0f / *row.frameTime : -1.0f;
        // One and a half times MB_VALUE, which prints as "1.50 MB".
        measures.allocatedBytes = 3 * FPSAndRAMCounterCanvas::MB_VALUE / 2;
        measures.systemMemoryMegabytes = 4096;
        EXPECT_EQ(FPSAndRAMCounterCanvas::BuildText(measures),
                  std::string(row.expectedStart) + "Memory: 1.50 MB\nSystem Memory: 4096 MB");
    }
}

class DebugOverlaySwitch : public EngineFixture
{
};

TEST_F(DebugOverlaySwitch, ItStartsHiddenAndFillsItsTextOnlyWhileShown)
{
    Engine::GameObject* container = Engine::GameObject::Create("Container");
    Engine::UI::Label label;
    Engine::GameObject* object = Engine::GameObject::Create("Overlay");
    // The object is inactive while the component is added, so that the container and label are set
    // before it becomes active. Activating it then hides the container.
    object->SetActive(false);
    FPSAndRAMCounterCanvas* overlay = object->AddComponent<FPSAndRAMCounterCanvas>();
    overlay->container = container;
    overlay->infoText = &label;
    object->SetActive(true);
    EXPECT_FALSE(container->IsActiveSelf());

    RunFrames(2);
    // Two frames have passed with the overlay hidden, and it has written nothing to the label.
    EXPECT_EQ(label.Text(), "");
    overlay->Toggle();
    RunFrames(2);
    EXPECT_TRUE(container->IsActiveSelf());
    EXPECT_NE(label.Text().find("System Memory: "), std::string::npos);
    // Hiding clears the text within the call: no frame runs before the checks.
    overlay->Toggle();
    EXPECT_FALSE(container->IsActiveSelf());
    EXPECT_EQ(label.Text(), "");
}
