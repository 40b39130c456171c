// The views' small helpers: the screen-shape adapter, the distance fader, the low-power camera, the
// banner's safe frame and the timing aid.
#include "tests/engine/support/EngineFixture.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIElement.h"
#include "game/app/CameraLowPowerModeHandler.h"
#include "game/app/CameraRenderingData.h"
#include "game/app/CanvasSafeFrameAdapterWithAd.h"
#include "game/app/DisposableLogTime.h"
#include "game/app/ScreenAspectRatioAdapter.h"
#include "game/app/ScreenDistanceFader.h"
#include "game/app/ads/AdManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Brindell::Zintar2::App;

// The ratio is 1 up to an aspect of 9:16 and 0 from 16:9 on, with a straight line between. For 4:3
// that is (1.7778 - 1.3333) / (1.7778 - 0.5625) = 0.3657.
TEST(ScreenAspectRatio, TheRatioGoesFromPortraitToWideAndMovesTheCubesAndTheParticles)
{
    struct Case
    {
        float aspect;
        float ratio;
        float offset;
        float radius;
    };
    // The first and last rows lie outside the range and must be clamped. For 4:3 the offset is
    // 4.25 - 2.5 * 0.3657 = 3.3357, and the radius is 20 - 10 * 0.3657 = 16.343.
    const std::vector<Case> cases = {
        {0.45f, 1.0f, 1.75f, 10.0f},
        {0.5625f, 1.0f, 1.75f, 10.0f},
        {1.3333334f, 0.3657143f, 3.3357143f, 16.342857f},
        {1.7777778f, 0.0f, 4.25f, 20.0f},
        {2.4f, 0.0f, 4.25f, 20.0f},
    };
    ScreenAspectRatioAdapter adapter;
    for (const Case& c : cases)
    {
        const float ratio = ScreenAspectRatioAdapter::Ratio(c.aspect);
        EXPECT_NEAR(ratio, c.ratio, 1e-6f) << c.aspect;
        EXPECT_NEAR(4.25f + (1.75f - 4.25f) * ratio, c.offset, 1e-5f) << c.aspect;
        EXPECT_NEAR(adapter.ParticleRadius(ratio), c.radius, 1e-4f) << c.aspect;
    }
    // In the game the camera takes the portrait sensor; in the menus the screen's shape.
    EXPECT_EQ(adapter.SensorSize(0.0f, 1.0f), adapter.portraitSensorSize);
    EXPECT_EQ(adapter.SensorSize(0.0f, 0.0f), adapter.landscapeMaxSensorSize);
    EXPECT_EQ(adapter.SensorSize(1.0f, 0.0f), adapter.portraitSensorSize);
}

namespace
{
// Gives the tests that need a loop and a scene the engine fixture. The pure calculations in this
// file use plain TEST.
class ViewUtilities : public EngineFixture
{
};
} // namespace

TEST_F(ViewUtilities, TheParticlesRestartOnlyWhenTheirRadiusReallyChangesAndASecondAdapterLeaves)
{
    Engine::GameObject* particles = Engine::GameObject::Create("Particles");
    auto* system = particles->AddComponent<Engine::ParticleSystem>();
    auto* adapter = Engine::GameObject::Create("Adapter")->AddComponent<ScreenAspectRatioAdapter>();
    adapter->backgroundParticleSystem = system;
    EXPECT_EQ(ScreenAspectRatioAdapter::Instance(), adapter);
    RunFrames(1);
    // The headless screen is 16:9: the wide radius.
    EXPECT_FLOAT_EQ(system->boxSize.x, 40.0f);
    // A marker value: had the adapter written the box again in the next two frames, the 3 would be
    // gone.
    system->boxSize.y = 3.0f;
    RunFrames(2);
    EXPECT_EQ(system->boxSize.y, 3.0f) << "the same radius is not written again";

    Engine::LogCapture log;
    // The newcomer is refused with a log entry, and the first adapter must stay the one Instance
    // returns.
    Engine::GameObject::Create("Second")->AddComponent<ScreenAspectRatioAdapter>();
    EXPECT_TRUE(log.Contains("Can't have multiple instances of ScreenAspectRatioAdapter"));
    EXPECT_EQ(ScreenAspectRatioAdapter::Instance(), adapter);
}

// A lens designed on a 16:9 screen: a narrower window sees higher in the menus, so that as much of the
// scene's width stays in view; the game always has its designed lens.
TEST_F(ViewUtilities, TheMenuLensWidensOnNarrowerWindowsAndTheGameKeepsItsOwn)
{
    struct Case
    {
        int width;
        int height;
        float menu;    // in the menus
        float halfway; // halfway through the travel into the game
    };
    // A window wider than 16:9 keeps 34 degrees, since only narrower ones widen the lens. The
    // halfway angle is no plain average: for 960x720 that would be 38.45, but 37.26 is expected,
    // so the lens stays closer to the game's for longer.
    const std::vector<Case> cases = {
        {1280, 720, 34.0f, 34.0f},
        {2560, 1080, 34.0f, 34.0f},
        {960, 720, 42.8947f, 37.2556f},
        {720, 1280, 57.0876f, 42.7552f},
    };
    auto* adapter = Engine::GameObject::Create("Adapter")->AddComponent<ScreenAspectRatioAdapter>();
    for (const Case& c : cases)
    {
        Engine::ScreenInfo screen;
        screen.width = c.width;
        screen.height = c.height;
        Engine::Device::OverrideScreen(screen);
        EXPECT_NEAR(adapter->FitFieldOfView(34.0f, 0.0f), c.menu, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(adapter->FitFieldOfView(34.0f, 0.5f), c.halfway, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(adapter->FitFieldOfView(34.0f, 1.0f), 34.0f, 1e-4f) << c.width << "x" << c.height;
    }

    // A camera handed to the adapter gets its fitted lens each frame, from the travel the menu reports.
    Engine::ScreenInfo square;
    square.width = 960;
    square.height = 720;
    Engine::Device::OverrideScreen(square);
    Engine::Camera camera;
    adapter->mainCamera = &camera;
    RunFrames(1);
    EXPECT_NEAR(camera.fieldOfView, 34.0f, 1e-4f) << "the game until the menu says otherwise";
    // The function is static and unset until now, which is why the frame before counted as the
    // game. With 0 reported, the same screen must give the menu angle from the table.
    ScreenAspectRatioAdapter::menuGameTransitionRatio = [] { return 0.0f; };
    RunFrames(1);
    EXPECT_NEAR(camera.fieldOfView, 42.8947f, 1e-3f);
    // Both have to be cleared before the test ends: the static function would carry over to later
    // tests, and the camera is a local that the adapter in the scene would still point to.
    ScreenAspectRatioAdapter::menuGameTransitionRatio = nullptr;
    adapter->mainCamera = nullptr;
    Engine::Device::ClearOverrides();
}

// Alpha falls in a straight line from 1 at depth 1 to 0.25 at depth 5. Depth 3 is halfway, so 1 -
// 0.75 / 2 = 0.625; nearer or farther depths keep the end values.
TEST(ScreenDistanceFade, OpaqueNearFadingToAQuarterFarAndFlatWhenBothDistancesMeet)
{
    ScreenDistanceFader fader;
    const std::vector<std::pair<float, float>> cases = {
        {0.5f, 1.0f}, {1.0f, 1.0f}, {3.0f, 0.625f}, {5.0f, 0.25f}, {9.0f, 0.25f}};
    for (const auto& [depth, alpha] : cases)
        EXPECT_FLOAT_EQ(fader.AlphaAt(depth), alpha) << depth;
    // With equal distances there is no range to divide by. Depth 7 lies beyond both and still has
    // to come out opaque.
    fader.minDistance = fader.maxDistance = 2.0f;
    EXPECT_FLOAT_EQ(fader.AlphaAt(7.0f), 1.0f);
}

TEST_F(ViewUtilities, TheLowPowerCameraDropsItsCostlyPartsAndGetsBackTheAuthoredOnes)
{
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    auto* data = cameraObject->AddComponent<CameraRenderingData>();
    auto* handler = cameraObject->AddComponent<CameraLowPowerModeHandler>();
    handler->usePostProcessing = true;
    // The event is raised directly, so the handler is tested without changing the profiler's own
    // mode.
    Brindell::Platforms::FPSProfiler::OnLowPowerModeChanged().Raise(true);
    EXPECT_FALSE(data->renderPostProcessing);
    EXPECT_FALSE(data->renderShadows);
    Brindell::Platforms::FPSProfiler::OnLowPowerModeChanged().Raise(false);
    EXPECT_TRUE(data->renderPostProcessing);
    EXPECT_TRUE(data->renderShadows);
    // A camera without the settings is left alone.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<CameraLowPowerModeHandler>();
    bare->OnLowPowerModeChangedCallback(true);
}

TEST_F(ViewUtilities, ABannerThatClosesGivesTheSafeFrameBackItsWholeHeight)
{
    Engine::UI::UIElement root("Canvas");
    auto& frame = root.AddComponent<CanvasSafeFrameAdapterWithAd>();
    // The element is a local and no frames are run, so the test calls Start and OnDestroy itself.
    frame.Start();
    // The banner's 90 is the third offset, read back below at index 2.
    frame.SetScreenOffsets(0.0f, 0.0f, 90.0f, 0.0f);
    AdManager::OnAdClosed.Raise(AdType::Interstitial);
    EXPECT_EQ(frame.AdditionalScreenOffsets()[2], 90.0f) << "only banners count";
    AdManager::OnAdClosed.Raise(AdType::Banner);
    EXPECT_EQ(frame.AdditionalScreenOffsets()[2], 0.0f);
    frame.OnDestroy();
}

TEST(DisposableLogTiming, ItLogsItsNameAndMillisecondsOnce)
{
    EXPECT_EQ(DisposableLogTime::Message("Load", 12), "Load - Execution Time: 12 ms");
    // An empty name drops the dash along with the name.
    EXPECT_EQ(DisposableLogTime::Message("", 3), "Execution Time: 3 ms");
    Engine::LogCapture log;
    {
        // There are three chances to log, two calls and the end of the scope, but only one entry
        // may come of them.
        DisposableLogTime timing("Boot");
        timing.Dispose();
        timing.Dispose();
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("Boot - Execution Time: "));
}
