// What the game may ask of the device: screen size, density and safe area, the system's
// languages, the operating-system family and the pointing devices. Read from the running backend.
#pragma once

#include "engine/backend/Backend.h"

#include <string>
#include <vector>

namespace Engine
{

enum class OperatingSystemFamily
{
    Other,
    MacOSX,
    Windows,
    Linux,
};

enum class DevicePlatform
{
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
};

// How the device says it reaches the internet; a desktop has no carrier network.
enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

struct SafeAreaRect
{
    float x = 0.0f; // pixels, origin bottom left
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Device
{
  public:
    static int ScreenWidth();
    static int ScreenHeight();
    // Never 0: a backend without a known density reports a sensible one.
    static float Dpi();
    static SafeAreaRect SafeArea();
    static ScreenInfo Screen();

    // The system's preferred languages as tags ("fa-IR"), best first; never empty.
    static std::vector<std::string> PreferredLocales();
    // The primary language subtag of the first preferred locale ("fa").
    static std::string SystemLanguage();

    static OperatingSystemFamily OperatingSystem();
    static DevicePlatform Platform();
    static bool MousePresent();
    static bool TouchSupported();
    static std::string DeviceModel();
    // The battery's charge from 0 to 1; -1 without a battery or when unknown.
    static float BatteryLevel();
    // Megabytes of system memory.
    static int SystemMemorySize();
    // A desktop always answers the local network: whether a host answers is for a request to find out.
    static NetworkReachability InternetReachability();

    // Tests stand in for another device; the override wins over the backend until cleared.
    static void OverrideScreen(const ScreenInfo& _screen);
    static void OverrideOperatingSystem(OperatingSystemFamily _family);
    static void OverridePreferredLocales(const std::vector<std::string>& _locales);
    static void OverrideInternetReachability(NetworkReachability _reachability);
    static void ClearOverrides();
};

} // namespace Engine
