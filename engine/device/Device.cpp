/*
 * Answers questions about the device from the running application's backend, from SDL or from the
 * target the build was made for. Screen, locales, system family and reachability first look at an
 * override held in a file-level global, and the values derived from them follow it. Without a
 * backend each method still gives a usable default. Answers are not cached here, so a changed
 * override or backend shows at the next call.
 */
#include "engine/device/Device.h"

#include "engine/core/Application.h"

#include <SDL.h>
#include <optional>

namespace Engine
{
namespace
{
std::optional<ScreenInfo> g_screen;
std::optional<OperatingSystemFamily> g_family;
std::optional<std::vector<std::string>> g_locales;
std::optional<NetworkReachability> g_reachability;

// Looked up anew on each call, as there may be no application at that moment; callers must handle
// null.
const Backend* CurrentBackend()
{
    Application* application = Application::Current();
    return application != nullptr ? &application->GetBackend() : nullptr;
}
} // namespace

ScreenInfo Device::Screen()
{
    if (g_screen)
        return *g_screen;
    const Backend* backend = CurrentBackend();
    ScreenInfo screen = backend != nullptr ? backend->Screen() : ScreenInfo{};
    // The negated comparison also catches a NaN density, which "dpi <= 0" would let through.
    if (!(screen.dpi > 0.0f))
        screen.dpi = 96.0f;
    return screen;
}

int Device::ScreenWidth()
{
    return Screen().width;
}
int Device::ScreenHeight()
{
    return Screen().height;
}
float Device::Dpi()
{
    return Screen().dpi;
}

SafeAreaRect Device::SafeArea()
{
    // One Screen call supplies all four values, so they belong to the same reading.
    const ScreenInfo screen = Screen();
    return SafeAreaRect{screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight};
}

std::vector<std::string> Device::PreferredLocales()
{
    // An empty override counts as none. Together with the "en-US" fallback below, this keeps the
    // list from ever being empty, which SystemLanguage relies on when it calls front().
    if (g_locales && !g_locales->empty())
        return *g_locales;
    const Backend* backend = CurrentBackend();
    std::vector<std::string> locales =
        backend != nullptr ? backend->PreferredLocales() : std::vector<std::string>{};
    if (locales.empty())
        locales.push_back("en-US");
    return locales;
}

std::string Device::SystemLanguage()
{
    const std::string first = PreferredLocales().front();
    // "zh-TW" has its separator at 2 and gives "zh"; a tag without one, such as "fa", is returned
    // whole.
    const auto separator = first.find_first_of("-_");
    return separator == std::string::npos ? first : first.substr(0, separator);
}

OperatingSystemFamily Device::OperatingSystem()
{
    // Without an override the family is fixed at compile time.
    if (g_family)
        return *g_family;
#if defined(_WIN32)
    return OperatingSystemFamily::Windows;
#elif defined(__APPLE__)
    return OperatingSystemFamily::MacOSX;
#elif defined(__linux__)
    return OperatingSystemFamily::Linux;
#else
    return OperatingSystemFamily::Other;
#endif
}

DevicePlatform Device::Platform()
{
    // Switching on OperatingSystem() rather than on the build macros lets an overridden family
    // change the platform too.
    switch (OperatingSystem())
    {
    case OperatingSystemFamily::Windows:
        return DevicePlatform::WindowsPlayer;
    case OperatingSystemFamily::MacOSX:
        return DevicePlatform::OSXPlayer;
    case OperatingSystemFamily::Linux:
        return DevicePlatform::LinuxPlayer;
    case OperatingSystemFamily::Other:
        return DevicePlatform::Android;
    }
    // Reached only by a value that matches none of the enumerators.
    return DevicePlatform::LinuxPlayer;
}

bool Device::MousePresent()
{
    const Backend* backend = CurrentBackend();
    // With no backend to ask, a mouse is assumed here, while TouchSupported assumes no touch.
    return backend == nullptr || backend->HasMouse();
}

bool Device::TouchSupported()
{
    const Backend* backend = CurrentBackend();
    return backend != nullptr && backend->HasTouch();
}

std::string Device::DeviceModel()
{
    return SDL_GetPlatform();
}

float Device::BatteryLevel()
{
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves a negative percentage when it cannot tell the charge, so that case is checked
    // besides the two states. Otherwise 55 percent becomes 0.55.
    if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0)
        return -1.0f;
    return static_cast<float>(percent) / 100.0f;
}

int Device::SystemMemorySize()
{
    return SDL_GetSystemRAM();
}

NetworkReachability Device::InternetReachability()
{
    return g_reachability.value_or(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void Device::OverrideScreen(const ScreenInfo& _screen)
{
    g_screen = _screen;
}
void Device::OverrideOperatingSystem(OperatingSystemFamily _family)
{
    g_family = _family;
}
void Device::OverridePreferredLocales(const std::vector<std::string>& _locales)
{
    g_locales = _locales;
}
void Device::OverrideInternetReachability(NetworkReachability _reachability)
{
    g_reachability = _reachability;
}

void Device::ClearOverrides()
{
    g_screen.reset();
    g_family.reset();
    g_locales.reset();
    g_reachability.reset();
}

} // namespace Engine
