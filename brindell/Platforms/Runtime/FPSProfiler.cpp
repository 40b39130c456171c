// In the automatic setting the profiler only ever switches low-power mode on; switching it off is
// the player's choice of setting.
#include "brindell/Platforms/Runtime/FPSProfiler.h"

#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Brindell::Platforms
{
namespace
{
// The process-wide measures, kept apart from the component so that averages and mode survive its
// destruction. The buffer is a ring: currentIndex is the slot written next, storedCount how many
// slots hold frames since the last clearing, and only those count towards the average.
struct Measures
{
    std::array<float, FPSProfiler::FRAME_COUNT> frameTimeBuffer{};
    int currentIndex = 0;
    int storedCount = 0;
    std::optional<float> averageFrameTime;
    bool lowPowerModeProfilingStarted = false;
    bool isInLowPowerMode = false;
    FPSProfiler* instance = nullptr;
    Engine::Event<bool> onLowPowerModeChanged;
};

Measures& State()
{
    // Built on first use, so a caller running during static initialisation still finds it ready.
    static Measures measures;
    return measures;
}
} // namespace

std::string LowPowerModeSettingExtensions::ExGetI18nKey(LowPowerModeSetting _setting)
{
    std::string name = ExGetName(_setting);
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char _character) { return static_cast<char>(std::tolower(_character)); });
    return "settings.item.lowPowerMode." + name + ".option";
}

// A value the name table lacks reads as "Auto".
const char* LowPowerModeSettingExtensions::ExGetName(LowPowerModeSetting _setting)
{
    // The table's names are literals, so their views end where the texts do.
    return Productivity::EnumName(_setting).value_or("Auto").data();
}

std::optional<float> FPSProfiler::AverageFrameTime()
{
    return State().averageFrameTime;
}

float FPSProfiler::AverageFPS()
{
    const std::optional<float> average = State().averageFrameTime;
    // An average of 0.04 seconds per frame gives 25 FPS. The -1 for no average lies below any
    // positive threshold, so callers comparing frame rates must first check that an average
    // exists.
    return average ? 1.0f / *average : -1.0f;
}

bool FPSProfiler::IsInLowPowerMode()
{
    return State().isInLowPowerMode;
}

void FPSProfiler::SetIsInLowPowerMode(bool _value)
{
    // Listeners hear real changes only. The new value is stored before the event is raised, so a
    // listener that reads IsInLowPowerMode sees the same value it was handed.
    if (State().isInLowPowerMode == _value)
        return;
    State().isInLowPowerMode = _value;
    State().onLowPowerModeChanged.Raise(_value);
}

LowPowerModeSetting FPSProfiler::LowPowerMode()
{
    return Productivity::PlayerPrefsExtensions::GetEnum(PREFNAME_LOW_POWER_MODE, LowPowerModeSetting::Auto);
}

void FPSProfiler::SetLowPowerMode(LowPowerModeSetting _setting)
{
    // A missing preference reads as Auto, so choosing Auto on a fresh install stores nothing and
    // leaves the mode untouched.
    if (_setting == LowPowerMode())
        return;
    Productivity::PlayerPrefsExtensions::SetEnum(PREFNAME_LOW_POWER_MODE, _setting);
    switch (_setting)
    {
    case LowPowerModeSetting::Always:
        SetIsInLowPowerMode(true);
        break;
    case LowPowerModeSetting::Never:
        SetIsInLowPowerMode(false);
        break;
    case LowPowerModeSetting::Auto:
        // Auto decides at once only when there is an instance to give the threshold, an average to
        // compare and profiling has started; otherwise the mode stays as it was. Coming from
        // Always with the default threshold of 25, an average of 40 FPS switches the mode off,
        // while 20 FPS keeps it on.
        if (State().instance != nullptr && State().averageFrameTime && State().lowPowerModeProfilingStarted)
            SetIsInLowPowerMode(AverageFPS() < State().instance->lowPowerModeFPSThreshold);
        break;
    }
}

Engine::Event<bool>& FPSProfiler::OnLowPowerModeChanged()
{
    return State().onLowPowerModeChanged;
}

void FPSProfiler::StartLowPowerModeProfiling()
{
    State().lowPowerModeProfilingStarted = true;
}

FPSProfiler* FPSProfiler::Instance()
{
    return State().instance;
}

void FPSProfiler::ResetMeasures()
{
    Measures& state = State();
    FPSProfiler* instance = state.instance;
    state.frameTimeBuffer.fill(0.0f);
    state.currentIndex = 0;
    state.storedCount = 0;
    state.averageFrameTime.reset();
    state.lowPowerModeProfilingStarted = false;
    // Written directly, so no change event is raised here. Subscribers stay registered as well.
    state.isInLowPowerMode = false;
    state.instance = instance;
}

void FPSProfiler::Awake()
{
    // The first instance wins. A later one destroys its scene object and returns before
    // subscribing.
    if (State().instance != nullptr && State().instance != this)
    {
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            scenes->Destroy(GetGameObject());
        return;
    }
    State().instance = this;
    if (Engine::Application* application = Engine::Application::Current())
        m_focusSubscription =
            application->OnFocusChanged.Subscribe([this](bool _focus) { OnApplicationFocus(_focus); });
}

void FPSProfiler::OnDestroy()
{
    // A rejected duplicate must not clear the registration of the live instance.
    if (State().instance != this)
        return;
    State().instance = nullptr;
    // The subscribed lambda captures this, so it must not outlive the component.
    if (Engine::Application* application = Engine::Application::Current())
        application->OnFocusChanged.Unsubscribe(m_focusSubscription);
}

void FPSProfiler::Update()
{
    Tick(Engine::Time::unscaledDeltaTime);
}

void FPSProfiler::Tick(float _unscaledDeltaTime)
{
    // This comes before the countdown, so frames in the background do not use up the skipped ones.
    if (!m_hasFocus || m_isPaused)
        return;
    if (m_framesToSkip > 0)
    {
        --m_framesToSkip;
        return;
    }
    Measures& state = State();
    const LowPowerModeSetting setting = LowPowerMode();
    // The stored setting is read on every counted frame, so a preference written elsewhere takes
    // effect here too.
    if (!state.isInLowPowerMode && setting == LowPowerModeSetting::Always)
        SetIsInLowPowerMode(true);
    else if (state.isInLowPowerMode && setting == LowPowerModeSetting::Never)
        SetIsInLowPowerMode(false);

    state.frameTimeBuffer[static_cast<std::size_t>(state.currentIndex)] = _unscaledDeltaTime;
    state.currentIndex = (state.currentIndex + 1) % FRAME_COUNT;
    state.storedCount = std::min(state.storedCount + 1, FRAME_COUNT);
    float sum = 0.0f;
    // After a clearing, writing restarts at slot 0, so the first storedCount slots are exactly the
    // valid ones. Once the ring is full their order no longer matters to the sum.
    for (int i = 0; i < state.storedCount; ++i)
        sum += state.frameTimeBuffer[static_cast<std::size_t>(i)];
    // An average needs five seconds of frames or a full ring, whichever comes first. Frames of
    // 0.25 seconds reach it after 20; at 60 FPS the ring fills after about 1.7 seconds.
    if (sum < AVERAGE_MINIMAL_TOTAL_TIME && state.storedCount < FRAME_COUNT)
    {
        state.averageFrameTime.reset();
        return;
    }
    state.averageFrameTime = sum / static_cast<float>(state.storedCount);
    if (state.lowPowerModeProfilingStarted && setting == LowPowerModeSetting::Auto &&
        !state.isInLowPowerMode && AverageFPS() < lowPowerModeFPSThreshold)
        SetIsInLowPowerMode(true);
}

void FPSProfiler::ClearStatistics()
{
    // Old times may stay in the buffer, since storedCount hides them until they are overwritten.
    State().currentIndex = 0;
    State().storedCount = 0;
    State().averageFrameTime.reset();
    m_framesToSkip = FRAMES_SKIPPED_AFTER_CHANGE;
}

void FPSProfiler::OnApplicationFocus(bool _hasFocus)
{
    // Both directions of the change clear the statistics and restart the ten-frame skip, which
    // keeps irregular frames around the switch out of the average.
    ClearStatistics();
    m_hasFocus = _hasFocus;
}

void FPSProfiler::OnApplicationPause(bool _isPaused)
{
    ClearStatistics();
    m_isPaused = _isPaused;
}

} // namespace Brindell::Platforms
