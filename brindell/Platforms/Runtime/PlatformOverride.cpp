// Forced values come from one build constant; everything else is asked of the engine and the device.
#include "brindell/Platforms/Runtime/PlatformOverride.h"

#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"
#include "brindell/Platforms/Runtime/RuntimePlatformSubCategoryExtensions.h"

#ifndef ZT_PLATFORM_OVERRIDE
// Decides which platform, group and sub-category the rest of the program sees. The override text
// is parsed into one shared set of optional values, and each query looks there before asking the
// environment. A forced platform also steers the derived group and sub-category, whereas a forced
// group leaves the running platform as it is. Loading another text replaces the whole set, so
// nothing of the earlier one survives.
#define ZT_PLATFORM_OVERRIDE "none"
#endif

namespace Brindell::Platforms
{
namespace
{
struct Forced
{
    std::optional<Platform> platform;
    std::optional<PlatformGroup> group;
    std::optional<RuntimePlatformSubCategory> subCategory;
};

// Text with neither prefix, such as "none", forces nothing, and an unknown key leaves its value
// unset without an error. One text can set a platform or a group, not both.
Forced Parse(std::string_view _text)
{
    Forced forced;
    if (_text.starts_with(PlatformOverride::RUNTIME_PLATFORM_PREFIX))
    {
        std::string_view rest = _text.substr(PlatformOverride::RUNTIME_PLATFORM_PREFIX.size());
        // For "rp:android|android_tablet" the rest is "android|android_tablet" and the bar is at
        // 7, giving the keys "android" and "android_tablet". Without a bar, npos makes substr take
        // the whole rest.
        const std::size_t bar = rest.find('|');
        Platform platform;
        if (RuntimePlatformExtensions::TryFromKey(rest.substr(0, bar), platform))
            forced.platform = platform;
        RuntimePlatformSubCategory subCategory;
        if (bar != std::string_view::npos &&
            RuntimePlatformSubCategoryExtensions::TryFromKey(rest.substr(bar + 1), subCategory))
            forced.subCategory = subCategory;
    }
    else if (_text.starts_with(PlatformOverride::PLATFORM_GROUP_PREFIX))
    {
        PlatformGroup group;
        if (PlatformGroupExtensions::TryFromKey(_text.substr(PlatformOverride::PLATFORM_GROUP_PREFIX.size()),
                                                group))
            forced.group = group;
    }
    return forced;
}

Forced& Current()
{
    // Being local to the function, the value is parsed on first use and does not depend on the
    // initialisation order of other statics.
    static Forced forced = Parse(ZT_PLATFORM_OVERRIDE);
    return forced;
}

// Editors count as one platform, so WindowsEditor equals LinuxEditor here, though neither equals
// Windows or Linux.
bool SamePlatform(Platform _a, Platform _b)
{
    return _a == _b || (RuntimePlatformExtensions::ExIsEditorPlatform(_a) &&
                        RuntimePlatformExtensions::ExIsEditorPlatform(_b));
}
} // namespace

void PlatformOverride::LoadOverride(std::string_view _overrideString)
{
    Current() = Parse(_overrideString);
}

Platform PlatformOverride::GetCurrentRuntimePlatform(bool)
{
    if (Current().platform)
        return *Current().platform;
    return PlatformEnvironment::RunningPlatform();
}

PlatformGroup PlatformOverride::GetCurrentPlatformGroup(bool)
{
    if (Current().group)
        return *Current().group;
    // Going through the current platform lets a forced one decide the group: "rp:android" gives
    // Mobile.
    return PlatformGroupExtensions::FromRuntimePlatform(GetCurrentRuntimePlatform());
}

std::optional<RuntimePlatformSubCategory> PlatformOverride::GetCurrentSubCategory(bool)
{
    if (Current().subCategory)
        return Current().subCategory;
    return RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(GetCurrentRuntimePlatform());
}

bool PlatformOverride::MatchesPlatform(const std::vector<Platform>& _platforms)
{
    const Forced& forced = Current();
    for (Platform platform : _platforms)
    {
        if (forced.group)
        {
            // A forced group matches each of its platforms, so under "pg:mobile" a list with just
            // iOS and a list with just Android both match.
            if (PlatformGroupExtensions::FromRuntimePlatform(platform) == *forced.group)
                return true;
        }
        else if (forced.platform)
        {
            if (SamePlatform(platform, *forced.platform))
                return true;
        }
        else if (SamePlatform(platform, PlatformEnvironment::RunningPlatform()))
            return true;
    }
    return false;
}

bool PlatformOverride::MatchesPlatformGroup(PlatformGroup _group)
{
    const Forced& forced = Current();
    if (forced.group)
        return _group == *forced.group;
    if (forced.platform)
        return _group == PlatformGroupExtensions::FromRuntimePlatform(*forced.platform);
    return _group == PlatformGroupExtensions::FromRuntimePlatform(PlatformEnvironment::RunningPlatform());
}

bool PlatformOverride::IsLowMemoryDevice()
{
    // The limit itself is excluded: 2559 megabytes is low memory, 2560 is not.
    return PlatformEnvironment::SystemMemoryMegabytes() < LOW_MEMORY_DEVICE;
}

bool PlatformOverride::HasOverride()
{
    return Current().platform.has_value() || Current().group.has_value();
}

std::optional<Platform> PlatformOverride::RuntimePlatformOverride()
{
    return Current().platform;
}

std::optional<PlatformGroup> PlatformOverride::PlatformGroupOverride()
{
    return Current().group;
}

std::optional<RuntimePlatformSubCategory> PlatformOverride::SubCategoryOverride()
{
    return Current().subCategory;
}

std::string PlatformOverride::GetPlatformOrGroupName(bool _includeSubCategory, bool)
{
    // A forced group is named alone, without platform or sub-category.
    if (Current().group)
        return PlatformGroupExtensions::ExGetName(*Current().group);
    std::string name = RuntimePlatformExtensions::ExGetName(GetCurrentRuntimePlatform());
    if (_includeSubCategory)
    {
        if (const std::optional<RuntimePlatformSubCategory> subCategory = GetCurrentSubCategory())
            name += " (" + RuntimePlatformSubCategoryExtensions::ExGetName(*subCategory).value_or("") + ")";
    }
    return name;
}

} // namespace Brindell::Platforms
