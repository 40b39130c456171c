// The desktop answers, from SDL: a Linux build reports Linux, the back button is the Escape key and
// sending the game to the background minimises its window.
#include "brindell/Platforms/Runtime/PlatformEnvironment.h"

#include <SDL.h>

namespace Brindell::Platforms
{
namespace
{
PlatformEnvironment::Answers& Overrides()
{
    static PlatformEnvironment::Answers answers;
    return answers;
}

Platform DesktopPlatform()
{
#if defined(_WIN32)
    return Platform::Windows;
#elif defined(__APPLE__)
    return Platform::macOS;
#else
    return Platform::Linux;
#endif
}
} // namespace

Platform PlatformEnvironment::RunningPlatform()
{
    if (Overrides().runningPlatform)
        return Overrides().runningPlatform();
    return DesktopPlatform();
}

std::string PlatformEnvironment::DeviceModel()
{
    if (Overrides().deviceModel)
        return Overrides().deviceModel();
    const char* name = SDL_GetPlatform();
    return name != nullptr ? std::string(name) + " desktop" : "desktop";
}

int PlatformEnvironment::SystemMemoryMegabytes()
{
    if (Overrides().systemMemoryMegabytes)
        return Overrides().systemMemoryMegabytes();
    return SDL_GetSystemRAM();
}

std::optional<DisplayMetrics> PlatformEnvironment::GetDisplayMetrics()
{
    if (Overrides().displayMetrics)
        return Overrides().displayMetrics();
    // A desktop has no activity to ask; the first display's mode and density stand in.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return std::nullopt;
    SDL_DisplayMode mode;
    float hdpi = 0.0f;
    float vdpi = 0.0f;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0 || SDL_GetDisplayDPI(0, nullptr, &hdpi, &vdpi) != 0)
        return std::nullopt;
    return DisplayMetrics{mode.w, mode.h, hdpi, vdpi};
}

void PlatformEnvironment::MoveTaskToBack()
{
    if (Overrides().moveTaskToBack)
    {
        Overrides().moveTaskToBack();
        return;
    }
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
        SDL_MinimizeWindow(window);
}

void PlatformEnvironment::Override(Answers _answers)
{
    Overrides() = std::move(_answers);
}

void PlatformEnvironment::ClearOverride()
{
    Overrides() = Answers{};
}

} // namespace Brindell::Platforms
