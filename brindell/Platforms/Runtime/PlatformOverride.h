// The running platform, group and sub-category, as the engine reports them or as a build forces them
// (the production build forces nothing).
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Platforms
{

class PlatformOverride
{
  public:
    static constexpr std::string_view PLATFORM_OVERRIDE_PROD_VALUE = "none";
    static constexpr std::string_view RUNTIME_PLATFORM_PREFIX = "rp:";
    static constexpr std::string_view PLATFORM_GROUP_PREFIX = "pg:";
    static constexpr int LOW_MEMORY_DEVICE = 2560; // megabytes

    static Platform GetCurrentRuntimePlatform(bool _considerEditor = true);
    static PlatformGroup GetCurrentPlatformGroup(bool _considerEditor = true);
    static std::optional<RuntimePlatformSubCategory> GetCurrentSubCategory(bool _considerEditor = true);

    static bool MatchesPlatform(const std::vector<Platform>& _platforms);
    static bool MatchesPlatformGroup(PlatformGroup _group);

    static bool IsAndroid() { return MatchesPlatform({Platform::Android}); }
    static bool IsiOS() { return MatchesPlatform({Platform::iOS}); }
    static bool IsSwitch() { return MatchesPlatform({Platform::Switch}); }
    static bool IsStandalone() { return MatchesPlatformGroup(PlatformGroup::Standalone); }
    static bool IsMobile() { return MatchesPlatformGroup(PlatformGroup::Mobile); }
    static bool IsConsole() { return MatchesPlatformGroup(PlatformGroup::Consoles); }
    static bool IsLowMemoryDevice();
    // A platform or a group is forced; a sub-category alone does not count.
    static bool HasOverride();
    static std::optional<Platform> RuntimePlatformOverride();
    static std::optional<PlatformGroup> PlatformGroupOverride();
    static std::optional<RuntimePlatformSubCategory> SubCategoryOverride();

    static std::string GetPlatformOrGroupName(bool _includeSubCategory, bool _considerEditor = true);

    // Parses the build's override string ("none", "rp:android|android_tablet", "pg:mobile"); the
    // build's own string is read on first use, and tests load others.
    static void LoadOverride(std::string_view _overrideString);
};

} // namespace Brindell::Platforms
