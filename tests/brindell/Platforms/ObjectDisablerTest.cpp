// Which platforms keep the objects of a per-platform object disabler.
#include "PlatformTestDevice.h"

#include "brindell/Platforms/Runtime/ObjectDisabler.h"

#include <gtest/gtest.h>

using namespace Brindell::Platforms;
using ZtTest::PretendDevice;

TEST(ObjectDisabling, SkippedPlatformsKeepTheirObjects)
{
    const DisplayMetrics phone{1080, 2340, 400.0f, 400.0f};
    const DisplayMetrics tablet{1600, 2560, 240.0f, 240.0f};
    const PlatformWithSubCategory android{Platform::Android, false, RuntimePlatformSubCategory::Undefined};
    const PlatformWithSubCategory androidTablet{Platform::Android, true,
                                                RuntimePlatformSubCategory::Android_Tablet};
    const PlatformWithSubCategory strayTablet{Platform::Android, false,
                                              RuntimePlatformSubCategory::Android_Tablet};
    const PlatformWithSubCategory ios{Platform::iOS, false, RuntimePlatformSubCategory::Undefined};
    struct Row
    {
        const char* name;
        Platform running;
        DisplayMetrics metrics;
        std::optional<std::vector<PlatformWithSubCategory>> skipped;
        std::vector<FallbackMatch> fallbacks;
        DisableStrategy strategy;
        bool devOnly;
        bool disables;
    };
    const std::vector<FallbackMatch> mobileToIOS{{PlatformIdentifier::ForGroup(PlatformGroup::Mobile),
                                                  PlatformIdentifier::ForPlatform(Platform::iOS)}};
    const Row rows[] = {
        {"no skip list", Platform::iOS, {}, {}, {}, DisableStrategy::DisableAtRuntime, false, true},
        {"android phone skipped",
         Platform::Android,
         phone,
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         false},
        {"android tablet skipped",
         Platform::Android,
         tablet,
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         false},
        {"ios not skipped",
         Platform::iOS,
         {},
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         true},
        {"narrowed entry keeps tablets",
         Platform::Android,
         tablet,
         std::vector{androidTablet},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         false},
        {"narrowed entry drops phones",
         Platform::Android,
         phone,
         std::vector{androidTablet},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         true},
        {"stray sub-category skips nothing",
         Platform::Android,
         tablet,
         std::vector{strayTablet},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         true},
        {"fallback is skipped", Platform::Android, phone, std::vector{ios}, mobileToIOS,
         DisableStrategy::DisableAtRuntime, false, false},
        {"release build ignores a dev-only list",
         Platform::Android,
         phone,
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         true,
         true},
        {"build strategy does nothing at run time",
         Platform::iOS,
         {},
         {},
         {},
         DisableStrategy::DisableAtBuild,
         false,
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        PretendDevice device(row.running, "", row.metrics);
        PlatformOverrideFallbacks table;
        table.fallbackMatches = row.fallbacks;
        PlatformOverrideFallbacks::SetInstance(table);
        ObjectDisabler disabler;
        disabler.skippedPlatforms = row.skipped;
        disabler.disableStrategy = row.strategy;
        disabler.skipForDevOrDebugBuildOnly = row.devOnly;
        EXPECT_EQ(disabler.ShouldDisableAtStart(), row.disables);
    }
}

TEST(ObjectDisabling, AGroupProviderSkipsWhenAnyEntryIsInTheGroup)
{
    PretendDevice device(Platform::Linux);
    ObjectDisabler disabler;
    disabler.skippedPlatforms = std::vector{PlatformWithSubCategory{Platform::Android}};
    EXPECT_FALSE(disabler.ShouldApplyToPlatform(PlatformIdentifier::ForGroup(PlatformGroup::Mobile)));
    EXPECT_TRUE(disabler.ShouldApplyToPlatform(PlatformIdentifier::ForGroup(PlatformGroup::Standalone)));
    disabler.disableStrategy = DisableStrategy::DisableAtRuntime;
    disabler.Reset();
    EXPECT_EQ(disabler.Strategy(), DisableStrategy::DisableAtBuild);
    EXPECT_FALSE(disabler.skippedPlatforms);
}
