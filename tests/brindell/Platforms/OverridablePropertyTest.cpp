// Per-platform values: platform entries, sub-categories, groups, fallbacks and the default.
#include "PlatformTestDevice.h"

#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"

#include <gtest/gtest.h>

using namespace Brindell::Platforms;
using ZtTest::PretendDevice;

namespace
{
// With the defaults the entry fits any device of the platform. To narrow it, pass both the flag
// and the sub-category.
PlatformWithSubCategory Entry(Platform _platform, bool _consider = false,
                              RuntimePlatformSubCategory _sub = RuntimePlatformSubCategory::Undefined)
{
    return PlatformWithSubCategory{_platform, _consider, _sub};
}

// The value lists run parallel to their key lists: platformValues[i] belongs to platforms[i] and
// groupValues[i] to groups[i], so each pair needs the same length.
struct PropertyCase
{
    const char* name;
    Platform running;
    DisplayMetrics metrics; // decides an Android phone or tablet
    // An absent list is not the same as one without a match: whether a group list is present
    // decides how a group fallback treats the platform entries.
    std::optional<std::vector<PlatformWithSubCategory>> platforms;
    std::optional<std::vector<std::string>> platformValues;
    std::optional<std::vector<PlatformGroup>> groups;
    std::optional<std::vector<std::string>> groupValues;
    std::vector<FallbackMatch> fallbacks;
    std::string expected;
};

// About 6.4 inches of diagonal, below the tablet limit of seven. The tablet below has about 12.6.
const DisplayMetrics PHONE{1080, 2340, 400.0f, 400.0f};
const DisplayMetrics TABLET{1600, 2560, 240.0f, 240.0f};
const auto TABLET_ENTRY = Entry(Platform::Android, true, RuntimePlatformSubCategory::Android_Tablet);
} // namespace

// The order is platform entries, then group entries, then the same search for the fallback, and at
// last the default. Within a list the first fitting entry wins, so a narrowed entry has to stand
// before a general one to have an effect.
TEST(OverridableProperties, ResolveThroughPlatformGroupFallbackAndDefault)
{
    // Fallback rows run on Linux, a standalone platform, except the last. A fallback to iOS tries
    // the iOS entry and then the mobile group entry. A fallback to the mobile group reads the
    // group list if there is one, and only without one looks for a platform entry that lies in the
    // group. So the last row ends at the default: its consoles list is present, does not name
    // mobile, and hides the iOS entry.
    const PropertyCase cases[] = {
        {"no lists", Platform::Android, PHONE, {}, {}, {}, {}, {}, "default"},
        {"tablet reads its narrowed entry",
         Platform::Android,
         TABLET,
         std::vector{TABLET_ENTRY, Entry(Platform::Android)},
         std::vector<std::string>{"A", "B"},
         {},
         {},
         {},
         "A"},
        {"phone skips the tablet entry",
         Platform::Android,
         PHONE,
         std::vector{TABLET_ENTRY, Entry(Platform::Android)},
         std::vector<std::string>{"A", "B"},
         {},
         {},
         {},
         "B"},
        {"unnarrowed entry first wins on a tablet",
         Platform::Android,
         TABLET,
         std::vector{Entry(Platform::Android), TABLET_ENTRY},
         std::vector<std::string>{"B", "A"},
         {},
         {},
         {},
         "B"},
        {"undefined sub-category fits every device",
         Platform::Android,
         PHONE,
         std::vector{Entry(Platform::Android, true, RuntimePlatformSubCategory::Undefined)},
         std::vector<std::string>{"any"},
         {},
         {},
         {},
         "any"},
        {"group entry",
         Platform::iOS,
         {},
         {},
         {},
         std::vector{PlatformGroup::Mobile},
         std::vector<std::string>{"mobile"},
         {},
         "mobile"},
        {"platform entry before group entry",
         Platform::iOS,
         {},
         std::vector{Entry(Platform::iOS)},
         std::vector<std::string>{"ios"},
         std::vector{PlatformGroup::Mobile},
         std::vector<std::string>{"mobile"},
         {},
         "ios"},
        {"tvOS is in no group",
         Platform::tvOS,
         {},
         {},
         {},
         std::vector{PlatformGroup::Standalone, PlatformGroup::Mobile, PlatformGroup::Consoles,
                     PlatformGroup::Other},
         std::vector<std::string>{"s", "m", "c", "o"},
         {},
         "default"},
        {"tvOS matches a None group entry",
         Platform::tvOS,
         {},
         {},
         {},
         std::vector{PlatformGroup::None},
         std::vector<std::string>{"none"},
         {},
         "none"},
        {"platform fallback",
         Platform::Linux,
         {},
         std::vector{Entry(Platform::iOS)},
         std::vector<std::string>{"ios"},
         {},
         {},
         {{PlatformIdentifier::ForPlatform(Platform::Linux), PlatformIdentifier::ForPlatform(Platform::iOS)}},
         "ios"},
        {"platform fallback then its group",
         Platform::Linux,
         {},
         {},
         {},
         std::vector{PlatformGroup::Mobile},
         std::vector<std::string>{"mobile"},
         {{PlatformIdentifier::ForPlatform(Platform::Linux), PlatformIdentifier::ForPlatform(Platform::iOS)}},
         "mobile"},
        {"group fallback reads the group entry",
         Platform::Linux,
         {},
         {},
         {},
         std::vector{PlatformGroup::Mobile},
         std::vector<std::string>{"mobile"},
         {{PlatformIdentifier::ForGroup(PlatformGroup::Standalone),
           PlatformIdentifier::ForGroup(PlatformGroup::Mobile)}},
         "mobile"},
        {"group fallback matches platform entries by group when there is no group list",
         Platform::Linux,
         {},
         std::vector{Entry(Platform::iOS)},
         std::vector<std::string>{"ios"},
         {},
         {},
         {{PlatformIdentifier::ForGroup(PlatformGroup::Standalone),
           PlatformIdentifier::ForGroup(PlatformGroup::Mobile)}},
         "ios"},
        {"group fallback ignores platform entries beside a group list",
         Platform::Android,
         PHONE,
         std::vector{Entry(Platform::iOS)},
         std::vector<std::string>{"ios"},
         std::vector{PlatformGroup::Consoles},
         std::vector<std::string>{"c"},
         {{PlatformIdentifier::ForPlatform(Platform::Android),
           PlatformIdentifier::ForGroup(PlatformGroup::Mobile)}},
         "default"},
    };
    for (const PropertyCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        PretendDevice device(testCase.running, "", testCase.metrics);
        PlatformOverrideFallbacks table;
        table.fallbackMatches = testCase.fallbacks;
        // Replaced for each case, with an empty table where there are no fallbacks, so that no
        // case depends on the one before it.
        PlatformOverrideFallbacks::SetInstance(table);
        OverridableStringProperty property("default");
        property.platformOverrides = testCase.platforms;
        property.platformValueOverrides = testCase.platformValues;
        property.platformGroupOverrides = testCase.groups;
        property.platformGroupValueOverrides = testCase.groupValues;
        EXPECT_EQ(property.Value(), testCase.expected);
        // The property counts as resolved even when nothing matched and the default was taken, so
        // the search is not run again.
        EXPECT_TRUE(property.RuntimeValueHasBeenSet());
    }
}

TEST(OverridableProperties, ResolveOnceAndKeepTheAnswer)
{
    PretendDevice device(Platform::Linux);
    OverridableIntProperty property(7);
    // This read fixes the answer at 7. The fallback, the entry and the forced platform set up
    // below would each lead to 3 if the property were resolved again, so overrides must be in
    // place before the first read.
    EXPECT_EQ(property.Value(), 7);
    PlatformOverrideFallbacks table;
    table.fallbackMatches = {
        {PlatformIdentifier::ForPlatform(Platform::Linux), PlatformIdentifier::ForPlatform(Platform::iOS)}};
    PlatformOverrideFallbacks::SetInstance(table);
    property.platformOverrides = std::vector{Entry(Platform::iOS)};
    property.platformValueOverrides = std::vector{3};
    EXPECT_EQ(property.Value(), 7);
    PlatformOverride::LoadOverride("rp:ios");
    // The conversion gives the same kept value as Value().
    EXPECT_EQ(static_cast<int>(property), 7);
}

TEST(OverridableProperties, AWrittenValueWinsAndNothingIsResolved)
{
    PretendDevice device(Platform::iOS);
    OverridableFloatProperty property(1.0f);
    property.platformOverrides = std::vector{Entry(Platform::iOS)};
    property.platformValueOverrides = std::vector{2.0f};
    // Written before the first read, so the matching iOS entry with 2 is not consulted. The
    // default stays 1, because SetValue changes only the runtime value.
    property.SetValue(5.0f);
    EXPECT_EQ(property.Value(), 5.0f);
    EXPECT_EQ(property.DefaultValue(), 1.0f);
}

TEST(OverridableProperties, TheAuthoringToolUsesItsOwnValue)
{
    PretendDevice device(Platform::LinuxEditor);
    OverridableBoolProperty property(false);
    property.platformOverrides = std::vector{Entry(Platform::LinuxEditor)};
    // The default and the matching entry both say false, so a true result can only come from the
    // editor value.
    property.platformValueOverrides = std::vector{false};
    // The flag, not the value, says that an editor value exists, since false is a proper value
    // too.
    property.hasEditorOverride = true;
    property.editorValueOverride = true;
    EXPECT_TRUE(property.Value());
}

TEST(OverridableProperties, AForcedGroupPicksPlatformEntriesOfThatGroup)
{
    // The forced group takes the place of the Linux device. Windows is standalone and is passed
    // over, while Android is mobile, so the second entry supplies the value.
    PretendDevice device(Platform::Linux, "", {}, "pg:mobile");
    OverridableStringProperty property("default");
    property.platformOverrides = std::vector{Entry(Platform::Windows), Entry(Platform::Android)};
    property.platformValueOverrides = std::vector<std::string>{"windows", "android"};
    EXPECT_EQ(property.Value(), "android");
}
