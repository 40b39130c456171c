// Measures the frame rate over the last 100 frames and decides whether the game runs in low-power
// mode, in which costly effects are cut. One live instance; the measures outlive it.
#pragma once

#include "brindell/Platforms/Runtime/LowPowerModeSetting.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string_view>

namespace Brindell::Platforms
{

class FPSProfiler : public Engine::Component
{
  public:
    static constexpr std::string_view PREFNAME_LOW_POWER_MODE = "lowPowerMode";
    static constexpr float AVERAGE_MINIMAL_TOTAL_TIME = 5.0f;
    static constexpr int FRAME_COUNT = 100;
    static constexpr int FRAMES_SKIPPED_AFTER_CHANGE = 10;

    // Frames per second below which the automatic setting switches low-power mode on.
    float lowPowerModeFPSThreshold = 25.0f;

    static std::optional<float> AverageFrameTime();
    // -1 before the first average.
    static float AverageFPS();
    static bool IsInLowPowerMode();
    static void SetIsInLowPowerMode(bool _value);
    static LowPowerModeSetting LowPowerMode();
    static void SetLowPowerMode(LowPowerModeSetting _setting);
    static Engine::Event<bool>& OnLowPowerModeChanged();
    static void StartLowPowerModeProfiling();
    static FPSProfiler* Instance();

    // One frame of the given real duration; the frame loop calls it through Update.
    void Tick(float _unscaledDeltaTime);
    void OnApplicationFocus(bool _hasFocus);
    void OnApplicationPause(bool _isPaused);

    // Starts the process-wide measures afresh (tests).
    static void ResetMeasures();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ClearStatistics();

    bool m_hasFocus = true;
    bool m_isPaused = false;
    int m_framesToSkip = 0;
    Engine::SubscriptionId m_focusSubscription = 0;
};

} // namespace Brindell::Platforms
