// The answers of the device module: a Linux desktop reports Linux, the Android display query is
// answered with the screen's pixels and density, and sending the game to the background minimises
// its window.
#include "brindell/Platforms/Runtime/PlatformEnvironment.h"

#include "engine/device/Device.h"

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

Platform DevicePlatform()
{
    switch (Engine::Device::Platform())
    {
    case Engine::DevicePlatform::WindowsPlayer:
        return Platform::Windows;
    case Engine::DevicePlatform::OSXPlayer:
        return Platform::macOS;
    case Engine::DevicePlatform::Android:
        return Platform::Android;
    case Engine::DevicePlatform::IPhonePlayer:
        return Platform::iOS;
    case Engine::DevicePlatform::LinuxPlayer:
        break;
    }
    return Platform::Linux;
}
} // namespace

Platform PlatformEnvironment::RunningPlatform()
{
    if (Overrides().runningPlatform)
        return Overrides().runningPlatform();
    return DevicePlatform();
}

std::string PlatformEnvironment::DeviceModel()
{
    if (Overrides().deviceModel)
        return Overrides().deviceModel();
    return Engine::Device::DeviceModel();
}

int PlatformEnvironment::SystemMemoryMegabytes()
{
    if (Overrides().systemMemoryMegabytes)
        return Overrides().systemMemoryMegabytes();
    return Engine::Device::SystemMemorySize();
}

std::optional<DisplayMetrics> PlatformEnvironment::GetDisplayMetrics()
{
    if (Overrides().displayMetrics)
        return Overrides().displayMetrics();
    // A desktop has no activity to ask; the screen's size and density stand in.
    const float dpi = Engine::Device::Dpi();
    return DisplayMetrics{Engine::Device::ScreenWidth(), Engine::Device::ScreenHeight(), dpi, dpi};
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
