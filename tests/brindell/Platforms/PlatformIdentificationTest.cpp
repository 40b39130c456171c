// Platform tables, forced platforms, device sub-categories and the fallback table.
#include "PlatformTestDevice.h"

#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/PlatformIdentifier.h"
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Brindell::Platforms;
using ZtTest::PretendDevice;

// Names are for display and keys for parsing. The three editors share one display name but have
// separate keys.
TEST(PlatformTables, NamesKeysAndGroupsFollowTheTable)
{
    struct Row
    {
        Platform platform;
        const char* name;
        const char* key;
        // A platform may have no group: tvOS and PS5 give None, so PS5 does not count as a console
        // here although PS4 does.
        PlatformGroup group;
        // Whether the key can be read back. The editors and PS5 do give a key, but TryFromKey
        // refuses it.
        bool hasKey;
    };
    const Row rows[] = {
        {Platform::Windows, "Windows", "windows", PlatformGroup::Standalone, true},
        {Platform::macOS, "macOS", "macos", PlatformGroup::Standalone, true},
        {Platform::Linux, "Linux", "linux", PlatformGroup::Standalone, true},
        {Platform::iOS, "iOS", "ios", PlatformGroup::Mobile, true},
        {Platform::Android, "Android", "android", PlatformGroup::Mobile, true},
        {Platform::tvOS, "tvOS", "tvos", PlatformGroup::None, true},
        {Platform::PS4, "PS4", "ps4", PlatformGroup::Consoles, true},
        {Platform::Switch, "Switch", "switch", PlatformGroup::Consoles, true},
        {Platform::XboxOne, "XboxOne", "xboxone", PlatformGroup::Consoles, true},
        {Platform::WebGLPlayer, "WebGLPlayer", "webglplayer", PlatformGroup::Other, true},
        {Platform::WindowsEditor, "Editor", "windowseditor", PlatformGroup::Other, false},
        {Platform::macOSEditor, "Editor", "macoseditor", PlatformGroup::Other, false},
        {Platform::LinuxEditor, "Editor", "linuxeditor", PlatformGroup::Other, false},
        {Platform::PS5, "PS5", "ps5", PlatformGroup::None, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RuntimePlatformExtensions::ExGetName(row.platform), row.name);
        EXPECT_EQ(RuntimePlatformExtensions::ExGetKey(row.platform), row.key);
        EXPECT_EQ(PlatformGroupExtensions::FromRuntimePlatform(row.platform), row.group);
        Platform parsed;
        EXPECT_EQ(RuntimePlatformExtensions::TryFromKey(row.key, parsed), row.hasKey);
        // The output is written on failure as well, so callers must not expect an earlier value to
        // survive a failed lookup.
        EXPECT_EQ(parsed, row.hasKey ? row.platform : Platform{});
    }
}

TEST(PlatformTables, KeysAreCaseSensitiveAndUnknownOnesGiveTheZeroValue)
{
    // Starts at a value other than the expected one, so the reset by the failed lookup can be
    // seen.
    Platform platform = Platform::Android;
    EXPECT_FALSE(RuntimePlatformExtensions::TryFromKey("Android", platform));
    EXPECT_EQ(platform, Platform{});
    PlatformGroup group = PlatformGroup::Mobile;
    EXPECT_FALSE(PlatformGroupExtensions::TryFromKey("Mobile", group));
    EXPECT_EQ(group, PlatformGroup::None);
    RuntimePlatformSubCategory sub = RuntimePlatformSubCategory::iOS_iPad;
    // "all" is a real key for Undefined, so the lookup succeeds. The return value, not Undefined,
    // tells a known key from an unknown one.
    EXPECT_TRUE(RuntimePlatformSubCategoryExtensions::TryFromKey("all", sub));
    EXPECT_EQ(sub, RuntimePlatformSubCategory::Undefined);
    // A number outside the table gives no name instead of some default text.
    EXPECT_FALSE(
        RuntimePlatformSubCategoryExtensions::ExGetName(static_cast<RuntimePlatformSubCategory>(42)));
}

TEST(PlatformTables, SubCategoriesAreWalkedInTableOrderUntilThePredicateStops)
{
    std::vector<RuntimePlatformSubCategory> seen;
    // Returning true goes on to the next sub-category and false ends the walk, so Android yields
    // both of its entries and the iOS walk below stops after the first of its own.
    RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(Platform::Android,
                                                                     [&](auto _sub)
                                                                     {
                                                                         seen.push_back(_sub);
                                                                         return true;
                                                                     });
    EXPECT_EQ(seen, (std::vector{RuntimePlatformSubCategory::Android_Phone,
                                 RuntimePlatformSubCategory::Android_Tablet}));
    seen.clear();
    RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(Platform::iOS,
                                                                     [&](auto _sub)
                                                                     {
                                                                         seen.push_back(_sub);
                                                                         return false;
                                                                     });
    EXPECT_EQ(seen, (std::vector{RuntimePlatformSubCategory::iOS_iPhone}));
    // A null predicate is allowed and the walk then does nothing.
    RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(Platform::iOS, nullptr);
}

// The text is "rp:" with a platform key and an optional sub-category after "|", or "pg:" with a
// group key. The two halves of an "rp:" text are read separately: "rp:nowhere|ios_ipad" forces the
// sub-category although its platform is unknown. Without a prefix nothing is forced.
TEST(PlatformOverrideString, ForcesOnlyWhatItsKeysName)
{
    struct Row
    {
        const char* text;
        std::optional<Platform> platform;
        std::optional<PlatformGroup> group;
        std::optional<RuntimePlatformSubCategory> subCategory;
    };
    const Row rows[] = {
        {"none", {}, {}, {}},
        {"rp:android|android_tablet", Platform::Android, {}, RuntimePlatformSubCategory::Android_Tablet},
        {"rp:Android", {}, {}, {}},
        {"rp:ios", Platform::iOS, {}, {}},
        {"rp:ios|", Platform::iOS, {}, {}},
        {"rp:nowhere|ios_ipad", {}, {}, RuntimePlatformSubCategory::iOS_iPad},
        {"rp:linuxeditor", {}, {}, {}},
        {"pg:mobile", {}, PlatformGroup::Mobile, {}},
        {"pg:Mobile", {}, {}, {}},
        {"mobile", {}, {}, {}},
    };
    // One device serves all rows, so each load has to clear what the load before it forced. The
    // row "rp:Android" checks this: it expects nothing right after a row that forced a platform
    // and a sub-category.
    PretendDevice device(Platform::Linux);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        PlatformOverride::LoadOverride(row.text);
        EXPECT_EQ(PlatformOverride::RuntimePlatformOverride(), row.platform);
        EXPECT_EQ(PlatformOverride::PlatformGroupOverride(), row.group);
        EXPECT_EQ(PlatformOverride::SubCategoryOverride(), row.subCategory);
        // A sub-category alone does not count as an override.
        EXPECT_EQ(PlatformOverride::HasOverride(), row.platform.has_value() || row.group.has_value());
    }
}

TEST(PlatformOverride, AnswersComeFromTheDeviceUnlessForced)
{
    struct Row
    {
        Platform running;
        const char* overrideText;
        Platform platform;
        PlatformGroup group;
        // With a forced group these follow the group and not the device: "pg:mobile" makes both
        // isAndroid and isiOS true, so code must not treat the two as exclusive.
        bool isAndroid, isiOS, isMobile, isStandalone, isConsole;
        // A sub-category is added in brackets on some platforms, with "All" when it is undefined,
        // while Linux and tvOS give the bare name. A forced group gives the group's name alone.
        const char* nameWithSubCategory;
    };
    const Row rows[] = {
        {Platform::Linux, "none", Platform::Linux, PlatformGroup::Standalone, false, false, false, true,
         false, "Linux"},
        {Platform::tvOS, "none", Platform::tvOS, PlatformGroup::None, false, false, false, false, false,
         "tvOS"},
        {Platform::Switch, "none", Platform::Switch, PlatformGroup::Consoles, false, false, false, false,
         true, "Switch (All)"},
        {Platform::Linux, "rp:android|android_tablet", Platform::Android, PlatformGroup::Mobile, true, false,
         true, false, false, "Android (Tablet)"},
        // A forced group makes every platform of the group match.
        {Platform::Android, "pg:mobile", Platform::Android, PlatformGroup::Mobile, true, true, true, false,
         false, "Mobile"},
        {Platform::Linux, "pg:consoles", Platform::Linux, PlatformGroup::Consoles, false, false, false, false,
         true, "Consoles"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.overrideText);
        // The display measures 2.7 by 4.8 inches, about 5.5 across, a phone by size. The "Tablet"
        // in the forced row therefore comes from the override text.
        PretendDevice device(row.running, "", {1080, 1920, 400.0f, 400.0f}, row.overrideText);
        // A forced group leaves the current platform as it is: under "pg:consoles" the platform is
        // still Linux while the group is Consoles.
        EXPECT_EQ(PlatformOverride::GetCurrentRuntimePlatform(), row.platform);
        EXPECT_EQ(PlatformOverride::GetCurrentPlatformGroup(), row.group);
        EXPECT_EQ(PlatformOverride::IsAndroid(), row.isAndroid);
        EXPECT_EQ(PlatformOverride::IsiOS(), row.isiOS);
        EXPECT_EQ(PlatformOverride::IsMobile(), row.isMobile);
        EXPECT_EQ(PlatformOverride::IsStandalone(), row.isStandalone);
        EXPECT_EQ(PlatformOverride::IsConsole(), row.isConsole);
        EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), row.nameWithSubCategory);
    }
}

// An entry for one editor serves them all, but an editor does not match the desktop system it runs
// on, and its group is Other and not Standalone.
TEST(PlatformOverride, EditorPlatformsCountAsOneAnother)
{
    PretendDevice device(Platform::macOSEditor);
    EXPECT_TRUE(PlatformOverride::MatchesPlatform({Platform::WindowsEditor}));
    EXPECT_FALSE(PlatformOverride::MatchesPlatform({Platform::macOS}));
    EXPECT_TRUE(PlatformOverride::MatchesPlatformGroup(PlatformGroup::Other));
}

TEST(PlatformOverride, LowMemoryIsBelow2560Megabytes)
{
    PretendDevice device(Platform::Android);
    // Changed on the same device between the two checks, so the memory is read at each call and
    // not kept. The limit is exclusive: 2560 is no longer low.
    device.memoryMegabytes = 2559;
    EXPECT_TRUE(PlatformOverride::IsLowMemoryDevice());
    device.memoryMegabytes = 2560;
    EXPECT_FALSE(PlatformOverride::IsLowMemoryDevice());
}

TEST(SubCategoryDetection, AndroidTabletsStartAtSevenInchesOfDiagonal)
{
    struct Row
    {
        // Width and height in pixels, then the horizontal and vertical density. Each side is
        // divided by its own density before the diagonal is taken.
        DisplayMetrics metrics;
        RuntimePlatformSubCategory expected;
    };
    // A width of zero makes the diagonal equal to the height: 700 / 100 is exactly 7 inches and a
    // tablet, 699 / 100 is 6.99 and a phone. A density of zero gives no size at all, so the answer
    // is Undefined instead of a guess.
    const Row rows[] = {
        {{0, 700, 100.0f, 100.0f}, RuntimePlatformSubCategory::Android_Tablet},
        {{0, 699, 100.0f, 100.0f}, RuntimePlatformSubCategory::Android_Phone},
        // The width goes with the horizontal density: 0.7 by 1 inch, not 7 by 0.1.
        {{700, 100, 1000.0f, 100.0f}, RuntimePlatformSubCategory::Android_Phone},
        {{1080, 2340, 400.0f, 400.0f}, RuntimePlatformSubCategory::Android_Phone},
        {{1600, 2560, 240.0f, 240.0f}, RuntimePlatformSubCategory::Android_Tablet},
        {{1080, 1920, 0.0f, 0.0f}, RuntimePlatformSubCategory::Undefined},
    };
    for (const Row& row : rows)
    {
        PretendDevice device(Platform::Android, "", row.metrics);
        EXPECT_EQ(PlatformOverride::GetCurrentSubCategory(), row.expected) << row.metrics.widthPixels;
    }
}

TEST(SubCategoryDetection, IOSModelIsReadOnceAndIPadWins)
{
    struct Row
    {
        // Matched without regard to case. iPad is looked for first, so a text with both names is
        // an iPad. An iPod counts as an iPhone, and any other text in the table gives Undefined.
        const char* model;
        RuntimePlatformSubCategory expected;
    };
    const Row rows[] = {
        {"iPad13,1", RuntimePlatformSubCategory::iOS_iPad},
        {"IPHONE on an iPAD", RuntimePlatformSubCategory::iOS_iPad},
        {"iPhone14,2", RuntimePlatformSubCategory::iOS_iPhone},
        {"iPod9,1", RuntimePlatformSubCategory::iOS_iPhone},
        {"AppleTV", RuntimePlatformSubCategory::Undefined},
    };
    for (const Row& row : rows)
    {
        // A new device for each row, because the detected sub-category is kept and would otherwise
        // answer for the next model as well.
        PretendDevice device(Platform::iOS, row.model);
        EXPECT_EQ(PlatformOverride::GetCurrentSubCategory(), row.expected) << row.model;
        // The model changes after the first detection, yet the answer and the read count must stay
        // as they were.
        device.model = "iPad";
        EXPECT_EQ(PlatformOverride::GetCurrentSubCategory(), row.expected) << row.model;
        EXPECT_EQ(device.modelReads, 1);
    }
}

TEST(SubCategoryDetection, PlatformsWithoutSubCategoriesDetectNothing)
{
    PretendDevice device(Platform::Linux, "iPad");
    // No value at all, which differs from Undefined: there the platform has sub-categories but the
    // device could not be placed in one.
    EXPECT_FALSE(PlatformOverride::GetCurrentSubCategory());
    // The platform is checked first, so the misleading model text is not even read.
    EXPECT_EQ(device.modelReads, 0);
}

TEST(PlatformIdentifierMatching, SubCategoryNarrowsOnlyWhenItIsDefined)
{
    struct Row
    {
        PlatformIdentifier identifier;
        Platform platform;
        // The detected sub-category, or nothing when none is known. A narrowed identifier needs a
        // known and equal one, so nothing does not match it.
        std::optional<RuntimePlatformSubCategory> sub;
        bool matches;
    };
    const auto tablet =
        PlatformIdentifier::ForPlatform(Platform::Android, RuntimePlatformSubCategory::Android_Tablet);
    // Undefined does not narrow: this matches Android with a phone, or with no sub-category known.
    const auto anyAndroid =
        PlatformIdentifier::ForPlatform(Platform::Android, RuntimePlatformSubCategory::Undefined);
    // The last two rows show that MatchesPlatform compares platforms only. A mobile group
    // identifier does not match Android although Android is in that group, and an empty identifier
    // matches nothing.
    const Row rows[] = {
        {tablet, Platform::Android, RuntimePlatformSubCategory::Android_Tablet, true},
        {tablet, Platform::Android, RuntimePlatformSubCategory::Android_Phone, false},
        {tablet, Platform::Android, std::nullopt, false},
        {anyAndroid, Platform::Android, std::nullopt, true},
        {anyAndroid, Platform::Android, RuntimePlatformSubCategory::Android_Phone, true},
        {anyAndroid, Platform::iOS, std::nullopt, false},
        {PlatformIdentifier::ForGroup(PlatformGroup::Mobile), Platform::Android, std::nullopt, false},
        {PlatformIdentifier{}, Platform::Android, std::nullopt, false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].identifier.MatchesPlatform(rows[i].platform, rows[i].sub), rows[i].matches)
            << "row " << i;
    EXPECT_EQ(tablet.IdentifierPlatformSubCategory(), RuntimePlatformSubCategory::Android_Tablet);
    // The argument allows the group to be derived from the platform, here Android to Mobile. With
    // false only an identifier made for a group has one.
    EXPECT_EQ(tablet.GetIdentifierGroup(true), PlatformGroup::Mobile);
    EXPECT_FALSE(tablet.GetIdentifierGroup(false));
    EXPECT_FALSE(PlatformIdentifier::ForPlatform(Platform::iOS).IdentifierPlatformSubCategory());
}

TEST(PlatformFallbacks, EmptyFallbacksAreSkippedAndTheGroupPassFollows)
{
    PretendDevice device(Platform::Android);
    PlatformOverrideFallbacks table;
    // For Android the platform row is the closer match, but its fallback is empty and so it does
    // not end the search. The group pass then finds the mobile row, which leads to iOS.
    table.fallbackMatches = {
        {PlatformIdentifier::ForGroup(PlatformGroup::Mobile), PlatformIdentifier::ForPlatform(Platform::iOS)},
        {PlatformIdentifier::ForPlatform(Platform::Android), PlatformIdentifier{}}};
    PlatformIdentifier found;
    ASSERT_TRUE(table.TryGetFallback(Platform::Android, std::nullopt, found));
    EXPECT_EQ(found.IdentifierPlatform(), Platform::iOS);
    EXPECT_FALSE(table.TryGetFallback(PlatformGroup::Consoles, found));
    // The failed lookup clears the iOS result left by the one before.
    EXPECT_FALSE(found.HasValue());
}

TEST(PlatformFallbacks, StoredTableReadsAndBrokenRowsAreLeftOutWithAMessage)
{
    // In place before the table is read, so that the messages from parsing are captured.
    Engine::LogCapture log;
    PlatformOverrideFallbacks table;
    // A broken row does not fail the whole read. The second row names an unknown group and the
    // third has a number as its type; both are dropped and the call still returns true.
    ASSERT_TRUE(PlatformOverrideFallbacks::FromJson(nlohmann::json::parse(R"([
            {"source": {"type": "Platform", "platform": "Android", "considerSubCategory": true, "subCategory": "Android_Tablet"},
             "fallback": {"type": "Platform", "platform": "iOS", "considerSubCategory": true, "subCategory": "iOS_iPad"}},
            {"source": {"type": "Group", "platformGroup": "Moon"}, "fallback": {"type": "Empty"}},
            {"source": {"type": 3}},
            {"source": {"type": "Group", "platformGroup": "Standalone"}, "fallback": {"type": "Group", "platformGroup": "Mobile"}}
        ])"),
                                                    "fixture", table));
    // The first and the fourth row remain. This must hold before the list is indexed.
    ASSERT_EQ(table.fallbackMatches.size(), 2u);
    EXPECT_EQ(table.fallbackMatches[0].fallback.IdentifierPlatformSubCategory(),
              RuntimePlatformSubCategory::iOS_iPad);
    // Messages count rows as they stand in the stored list, not in the shortened one, so the index
    // leads to the faulty entry.
    EXPECT_TRUE(log.Contains("fallbackMatches[1]: unknown platform group \"Moon\""));
    EXPECT_TRUE(log.Contains("fallbackMatches[2]"));
    // An object where a list is expected fails the read as a whole. The second argument is used to
    // name the source in the message.
    EXPECT_FALSE(PlatformOverrideFallbacks::FromJson(nlohmann::json::object(), "broken.json", table));
    EXPECT_TRUE(log.Contains("broken.json"));
}

TEST(PlatformFallbacks, TheShippedTableLoadsWithoutComplaintAndWritesBackTheSame)
{
    Engine::LogCapture log;
    ZtTest::PretendDevice device(Platform::Linux);
    // Registered before the load, which needs to know how to build this type from its stored
    // record.
    PlatformOverrideFallbacks::RegisterAssetType();
    auto* shipped = Engine::Resources::Load<PlatformOverrideFallbacks>(PlatformOverrideFallbacks::FILENAME);
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->fallbackMatches.empty());
    // Broken rows are only left out and logged, so a successful load does not prove that the whole
    // table was read. The empty error log does.
    EXPECT_TRUE(log.Errors().empty());
    const nlohmann::json record = Engine::AssetStore::ToRecord(*shipped);
    PlatformOverrideFallbacks reread;
    // The written record goes back through the same reader, so the writer has to produce the names
    // and layout that FromJson accepts.
    ASSERT_TRUE(
        PlatformOverrideFallbacks::FromJson(record["fields"]["fallbackMatches"], "rewritten", reread));
    // An equal count shows that no row was dropped on the way back, and makes it valid to index
    // the first row.
    ASSERT_EQ(reread.fallbackMatches.size(), shipped->fallbackMatches.size());
    const PlatformIdentifier& first = reread.fallbackMatches[0].fallback;
    EXPECT_EQ(first.IdentifierPlatform(), shipped->fallbackMatches[0].fallback.IdentifierPlatform());
    // The sub-category is compared as well as the platform, since losing it in writing would widen
    // the fallback to all devices of that platform.
    EXPECT_EQ(first.IdentifierPlatformSubCategory(),
              shipped->fallbackMatches[0].fallback.IdentifierPlatformSubCategory());
}
