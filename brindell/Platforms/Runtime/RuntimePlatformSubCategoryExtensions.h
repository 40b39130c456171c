// Device sub-categories (iPhone or iPad, Android phone or tablet): names, keys and the one-time
// detection of the running device's sub-category.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Platforms
{

class RuntimePlatformSubCategoryExtensions
{
  public:
    static constexpr float ANDROID_MIN_TABLET_SCREEN_SIZE = 7.0f;

    static const std::vector<RuntimePlatformSubCategory>& SubCategoryValues();

    // Null (absent) for a value outside the table.
    static std::optional<std::string> ExGetName(RuntimePlatformSubCategory _subCategory);
    static std::optional<std::string> ExGetKey(RuntimePlatformSubCategory _subCategory);
    static bool TryFromKey(std::string_view _key, RuntimePlatformSubCategory& _subCategory);
    static bool ExTryToRuntimePlatform(RuntimePlatformSubCategory _subCategory, Platform& _platform);
    static bool PlatformHasSubCategories(Platform _platform);
    // Stops at the first call that returns false.
    static void ForEachPlatformSubCategory(Platform _platform,
                                           const std::function<bool(RuntimePlatformSubCategory)>& _predicate);
    static std::optional<RuntimePlatformSubCategory> FromRuntimePlatform(Platform _platform);

    // Each runs once per process and caches its answer, Undefined included.
    static RuntimePlatformSubCategory FromIOSPlatform();
    static RuntimePlatformSubCategory FromAndroidPlatform();
    static RuntimePlatformSubCategory FromSwitchPlatform();

    // Tests start each detection afresh.
    static void ForgetDetections();
};

} // namespace Brindell::Platforms
