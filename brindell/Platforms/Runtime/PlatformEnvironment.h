// What the engine and the device report about the machine the game runs on: the running platform,
// the device model, the memory size, the display metrics that an Android device would give, and
// the call that sends the application to the background. Tests stand in for another device.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

#include <functional>
#include <optional>
#include <string>

namespace Brindell::Platforms
{

struct DisplayMetrics
{
    int widthPixels = 0;
    int heightPixels = 0;
    float xdpi = 0.0f;
    float ydpi = 0.0f;
};

class PlatformEnvironment
{
  public:
    struct Answers
    {
        std::function<Platform()> runningPlatform;
        std::function<std::string()> deviceModel;
        std::function<int()> systemMemoryMegabytes;
        // Absent when the query fails.
        std::function<std::optional<DisplayMetrics>()> displayMetrics;
        std::function<void()> moveTaskToBack;
    };

    static Platform RunningPlatform();
    static std::string DeviceModel();
    static int SystemMemoryMegabytes();
    static std::optional<DisplayMetrics> GetDisplayMetrics();
    static void MoveTaskToBack();

    // Replaces the device's answers; unset members keep the device's own.
    static void Override(Answers _answers);
    static void ClearOverride();
};

} // namespace Brindell::Platforms
