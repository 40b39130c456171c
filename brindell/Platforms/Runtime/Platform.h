// The platforms the engine can report as the running one, with the device sub-categories and the
// platform groups that per-platform values, translations and object lists are authored against.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brindell::Platforms
{

enum class Platform
{
    Windows = 0,
    macOS = 1,
    Linux = 2,
    iOS = 3,
    Android = 4,
    tvOS = 5,
    PS4 = 6,
    Switch = 7,
    XboxOne = 8,
    WebGLPlayer = 9,
    WindowsEditor = 10,
    macOSEditor = 11,
    LinuxEditor = 12,
    // Platforms the engine knows but this game never targets: they pass through under their member name.
    PS5 = 13,
    EmbeddedLinux = 14,
};

// Single bits, so that a set of groups fits in one integer.
enum class PlatformGroup
{
    None = 0,
    Standalone = 1,
    Mobile = 2,
    Consoles = 4,
    Other = 8,
};

enum class RuntimePlatformSubCategory
{
    Undefined = 0,
    iOS_iPhone = 1,
    iOS_iPad = 2,
    Android_Phone = 3,
    Android_Tablet = 4,
    Switch_Docked = 5,
    Switch_Portable = 6,
};

// The enumeration's own member name ("WindowsEditor"); the platform tables build on it.
std::string ExMemberName(Platform _platform);
// Every member, in ascending order of value.
const std::vector<Platform>& AllPlatformMembers();

} // namespace Brindell::Platforms
