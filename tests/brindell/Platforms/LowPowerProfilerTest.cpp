// The frame-rate profiler: when an average exists, when low-power mode switches, and the setting.
#include "tests/support/TempPreferences.h"

#include "brindell/Platforms/Runtime/CrashDetector.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace Brindell::Platforms;

namespace
{
// The measured state and the change event are static in FPSProfiler and outlive a single test, so
// the fixture resets the measures before and after each one. Tests drive the profiler with made-up
// frame times and read back the averages and the recorded events.
class LowPowerProfiler : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        FPSProfiler::ResetMeasures();
        profiler = scenes.CreateGameObject("profiler")->AddComponent<FPSProfiler>();
        // The handler captures this fixture, so TearDown has to unsubscribe it before the fixture
        // is destroyed.
        subscription =
            FPSProfiler::OnLowPowerModeChanged().Subscribe([this](bool _on) { changes.push_back(_on); });
    }
    void TearDown() override
    {
        FPSProfiler::OnLowPowerModeChanged().Unsubscribe(subscription);
        FPSProfiler::ResetMeasures();
    }
    // Time is simulated: each tick gets the reciprocal of the rate, so 8 frames per second means
    // 0.125 s a tick. The rate must not be zero.
    void Frames(int _count, float _framesPerSecond)
    {
        for (int i = 0; i < _count; ++i)
            profiler->Tick(1.0f / _framesPerSecond);
    }

    // Declared first, so it is built before the scenes and destroyed after them.
    ZtTest::TempPreferences preferences;
    Engine::SceneManager scenes;
    FPSProfiler* profiler = nullptr;
    std::vector<bool> changes;
    Engine::SubscriptionId subscription = 0;
};
} // namespace

TEST_F(LowPowerProfiler, TheFirstAverageNeedsAFullRingOrFiveSeconds)
{
    // Frame times that add up exactly in binary, so the five-second mark falls on a known frame.
    struct Row
    {
        float framesPerSecond;
        // Whichever limit comes first: at 30 fps the 100-frame ring fills after 3.3 s, while at 8
        // fps 40 frames of 0.125 s reach five seconds first.
        int framesBeforeAverage;
    };
    for (const Row row : {Row{30.0f, 100}, Row{8.0f, 40}, Row{60.0f, 100}, Row{4.0f, 20}})
    {
        FPSProfiler::ResetMeasures();
        // One frame short of the limit, where AverageFPS answers -1 instead of a partial average.
        Frames(row.framesBeforeAverage - 1, row.framesPerSecond);
        EXPECT_FALSE(FPSProfiler::AverageFrameTime()) << row.framesPerSecond;
        EXPECT_EQ(FPSProfiler::AverageFPS(), -1.0f);
        Frames(1, row.framesPerSecond);
        EXPECT_NEAR(FPSProfiler::AverageFPS(), row.framesPerSecond, 0.01f) << row.framesPerSecond;
    }
}

TEST_F(LowPowerProfiler, AutomaticSettingSwitchesOnStrictlyBelowTheThresholdOnceProfilingStarted)
{
    // The limit is 25 fps and is exclusive. The 10 fps row has an average well before its 150
    // frames end, so only the missing start of profiling keeps it from switching.
    struct Row
    {
        float framesPerSecond;
        bool profiling;
        std::vector<bool> expectedChanges;
    };
    const Row rows[] = {
        {24.9f, true, {true}},
        {25.0f, true, {}},
        {40.0f, true, {}},
        {10.0f, false, {}},
    };
    for (const Row& row : rows)
    {
        FPSProfiler::ResetMeasures();
        // Cleared after the reset, so that an event raised by the reset itself is not counted for
        // this row.
        changes.clear();
        if (row.profiling)
            FPSProfiler::StartLowPowerModeProfiling();
        Frames(150, row.framesPerSecond);
        EXPECT_EQ(changes, row.expectedChanges) << row.framesPerSecond;
    }
}

TEST_F(LowPowerProfiler, RecoveringFrameRateKeepsLowPowerUntilTheSettingChanges)
{
    FPSProfiler::StartLowPowerModeProfiling();
    Frames(100, 20.0f);
    ASSERT_TRUE(FPSProfiler::IsInLowPowerMode());
    // Twice the ring's size, so none of the slow frames is left in the average and the mode still
    // stays on.
    Frames(200, 60.0f);
    EXPECT_TRUE(FPSProfiler::IsInLowPowerMode());
    FPSProfiler::SetLowPowerMode(LowPowerModeSetting::Never);
    EXPECT_FALSE(FPSProfiler::IsInLowPowerMode());
    // Under Never a low average has no effect, but it stays in the ring for the switch back to
    // Auto below.
    Frames(100, 20.0f);
    EXPECT_FALSE(FPSProfiler::IsInLowPowerMode());
    // Back to automatic: judged at once from the current average.
    FPSProfiler::SetLowPowerMode(LowPowerModeSetting::Auto);
    EXPECT_TRUE(FPSProfiler::IsInLowPowerMode());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(LowPowerProfiler, AlwaysSwitchesOnAtOnceEvenBeforeProfiling)
{
    FPSProfiler::SetLowPowerMode(LowPowerModeSetting::Always);
    EXPECT_TRUE(FPSProfiler::IsInLowPowerMode());
    EXPECT_EQ(FPSProfiler::LowPowerMode(), LowPowerModeSetting::Always);
    // Choosing the same setting again must not raise a second event.
    FPSProfiler::SetLowPowerMode(LowPowerModeSetting::Always);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(LowPowerProfiler, FocusAndPauseChangesSkipTenFramesAndDropTheAverage)
{
    Frames(100, 30.0f);
    ASSERT_TRUE(FPSProfiler::AverageFrameTime());
    profiler->OnApplicationFocus(false);
    EXPECT_FALSE(FPSProfiler::AverageFrameTime());
    Frames(50, 30.0f); // no focus: nothing measured
    profiler->OnApplicationFocus(true);
    // Ten frames are skipped after focus returns and 99 are measured, one short of the ring. At 30
    // fps that is 3.3 s, so the five-second limit cannot supply an average either.
    Frames(10 + 99, 30.0f);
    EXPECT_FALSE(FPSProfiler::AverageFrameTime());
    Frames(1, 30.0f);
    EXPECT_TRUE(FPSProfiler::AverageFrameTime());
    profiler->OnApplicationPause(true);
    Frames(200, 30.0f);
    EXPECT_FALSE(FPSProfiler::AverageFrameTime());
}

TEST_F(LowPowerProfiler, AStoredSettingOutsideTheThreeReadsAsAutomatic)
{
    for (int stored : {-1, 3, 42})
    {
        // Written straight to the preferences, past SetLowPowerMode, so it is the reading side
        // that has to reject the number.
        Engine::PlayerPrefs::SetInt(FPSProfiler::PREFNAME_LOW_POWER_MODE, stored);
        EXPECT_EQ(FPSProfiler::LowPowerMode(), LowPowerModeSetting::Auto) << stored;
    }
    EXPECT_EQ(LowPowerModeSettingExtensions::ExGetI18nKey(LowPowerModeSetting::Never),
              "settings.item.lowPowerMode.never.option");
}

TEST_F(LowPowerProfiler, ASecondProfilerRemovesItself)
{
    Engine::GameObject* second = scenes.CreateGameObject("second");
    second->AddComponent<FPSProfiler>();
    scenes.ProcessDestroyed();
    EXPECT_EQ(FPSProfiler::Instance(), profiler);
    EXPECT_EQ(scenes.Find("second"), nullptr);
}

TEST(CrashMarker, SurvivesAKilledRunAndNotANormalQuit)
{
    // Outlives the three sessions below, so what one session stores is there for the next.
    ZtTest::TempPreferences preferences;
    {
        Engine::SceneManager scenes;
        scenes.CreateGameObject("crash")->AddComponent<CrashDetector>();
        EXPECT_FALSE(CrashDetector::PreviousSessionEndedWithACrash());
    } // the process dies in the foreground: the marker stays on disk
    ZtTest::TempPreferences::Restart();
    {
        Engine::SceneManager scenes;
        CrashDetector* detector = scenes.CreateGameObject("crash")->AddComponent<CrashDetector>();
        // The answer describes the session before this one, so it stays true whatever this session
        // does to the marker.
        EXPECT_TRUE(CrashDetector::PreviousSessionEndedWithACrash());
        detector->OnApplicationFocus(false);
        // Restarting here shows that losing focus removed the marker from storage and not just
        // from memory. A mobile system may end a background app without notice, and that must not
        // read as a crash.
        ZtTest::TempPreferences::Restart();
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(CrashDetector::CRASH_DETECTOR_PLAYER_PREFS));
        detector->OnApplicationFocus(true);
        detector->OnApplicationQuit();
    }
    ZtTest::TempPreferences::Restart();
    Engine::SceneManager scenes;
    scenes.CreateGameObject("crash")->AddComponent<CrashDetector>();
    EXPECT_FALSE(CrashDetector::PreviousSessionEndedWithACrash());
}
