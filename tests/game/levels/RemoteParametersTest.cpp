/*
 * Checks how settings stored as key and text pairs are turned into typed values. Each test builds
 * a GlobalSettings from a short list of entries, then calls its readers for numbers, texts,
 * enumeration members, JSON records or override groups. The shared pattern is that an entry that
 * is missing or cannot be read gives way to a default, an invalid record or an empty optional, not
 * to an exception. The last test also goes through the stored player preferences, so it redirects
 * the user folder first and puts it back at the end.
 */
#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/definitions/LevelDefinitionRemoteConfig.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/RemoteParametersExtensions.h"
#include "game/play/NextLevelTutorialVariant.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::Definitions::LevelDefinitionRemoteConfig;
using Brindell::Zintar2::Settings::GlobalSettings;
using Brindell::Zintar2::Settings::RemoteParameters;
using Brindell::Zintar2::Settings::RemoteParametersExtensions;

namespace
{
// The list is taken by value and moved into the settings, so entries keep their order and their
// duplicates. The row with two entries for one key depends on that.
GlobalSettings SettingsWith(std::vector<GlobalSettings::SettingsParameter> _entries)
{
    GlobalSettings settings;
    settings.defaultSettingsParameters = std::move(_entries);
    return settings;
}
} // namespace

// Both readers run on every row with fixed caller defaults, 2.0f and 5. A row that expects 2.0f or
// 5 is therefore one where the entry was missing or rejected.
TEST(RemoteParameters, NumbersFallBackToTheReadersDefaultWithoutAGoodEntry)
{
    struct Case
    {
        std::vector<GlobalSettings::SettingsParameter> entries;
        float expectedFloat;
        int expectedInt;
    };
    // A number must fill the whole text: "5x" and "1.5" are refused as integers instead of being
    // read as 5 and 1. "-7" passes, so negative values are not clamped, while "99999999999" does
    // not fit a 32-bit int and falls back to 5. The two keys are judged apart, as that same row
    // still reads 3.0f for the float.
    const std::vector<Case> cases = {
        {{}, 2.0f, 5},
        {{{RemoteParameters::DiamondsMultiplicator, "lots"},
          {RemoteParameters::DiamondsPurchaseQuantity, "5x"}},
         2.0f,
         5},
        {{{RemoteParameters::DiamondsMultiplicator, ""}, {RemoteParameters::DiamondsPurchaseQuantity, "1.5"}},
         2.0f,
         5},
        {{{RemoteParameters::DiamondsMultiplicator, "1.5"},
          {RemoteParameters::DiamondsPurchaseQuantity, "-7"}},
         1.5f,
         -7},
        {{{RemoteParameters::DiamondsMultiplicator, "3"},
          {RemoteParameters::DiamondsPurchaseQuantity, "99999999999"}},
         3.0f,
         5},
        // The first of two entries for one key counts, even when it does not parse.
        {{{RemoteParameters::DiamondsMultiplicator, "0.5"},
          {RemoteParameters::DiamondsMultiplicator, "4"},
          {RemoteParameters::DiamondsPurchaseQuantity, "bad"},
          {RemoteParameters::DiamondsPurchaseQuantity, "8"}},
         0.5f,
         5},
    };
    for (const Case& c : cases)
    {
        const GlobalSettings settings = SettingsWith(c.entries);
        // Exact comparison works here because 0.5, 1.5, 2 and 3 have exact binary float forms.
        EXPECT_EQ(settings.GetFloatValue(RemoteParameters::DiamondsMultiplicator, 2.0f), c.expectedFloat);
        EXPECT_EQ(settings.GetIntValue(RemoteParameters::DiamondsPurchaseQuantity, 5), c.expectedInt);
    }
}

TEST(RemoteParameters, TextsAndVariantsDefaultToReference)
{
    EXPECT_EQ(SettingsWith({}).CurrentClassicTrackVariantID(), "reference");
    // An entry with empty text counts as present and comes back as "". The fallback "reference" is
    // for a missing entry, so the two cases must not be merged.
    EXPECT_EQ(SettingsWith({{RemoteParameters::ClassicTrackVariant, ""}}).CurrentClassicTrackVariantID(), "");
    EXPECT_EQ(SettingsWith({{RemoteParameters::ClassicTrackVariant, "b"}}).CurrentClassicTrackVariantID(),
              "b");
    // The two readers differ on a missing key: GetValueFromList supplies its own text "no
    // default", while GetStringValue hands back the caller's default, here an empty optional.
    EXPECT_EQ(SettingsWith({}).GetValueFromList(RemoteParameters::TestVariantID), "no default");
    EXPECT_EQ(SettingsWith({}).GetStringValue(RemoteParameters::TestVariantID, std::nullopt), std::nullopt);
    // Nothing is fetched, so the variant in force stays the reference whatever the list says.
    const GlobalSettings settings = SettingsWith({{RemoteParameters::TestVariantID, "b"}});
    EXPECT_FALSE(settings.UseRemote());
    EXPECT_EQ(settings.GetCurrentTestVariantID(true), "reference");
}

// A number that parses is not enough: it must also be the value of a member. "2" is accepted,
// while "7" and "-1" are valid integers that still give the caller's default, as does the word
// "one".
TEST(RemoteParameters, AnEnumerationTakesOnlyItsOwnMembers)
{
    using Brindell::Zintar2::Game::NextLevelTutorialVariant;
    const struct
    {
        const char* text;
        NextLevelTutorialVariant expected;
    } rows[] = {
        {"2", NextLevelTutorialVariant::IndicatorsOnly},
        {"7", NextLevelTutorialVariant::FullAssistance}, // no member: the caller's default
        {"-1", NextLevelTutorialVariant::FullAssistance},
        {"one", NextLevelTutorialVariant::FullAssistance},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SettingsWith({{RemoteParameters::NextLevelAssistanceMode, row.text}})
                      .GetEnumValue(RemoteParameters::NextLevelAssistanceMode,
                                    NextLevelTutorialVariant::FullAssistance),
                  row.expected)
            << row.text;
    // The variant is appended to the given filter with " && ", so the caller's own condition stays
    // in force in front of it.
    EXPECT_EQ(SettingsWith({{RemoteParameters::ClassicTrackVariant, "b"}})
                  .PrepareFilterWithClassicTrackVariantID("gameId=ClassicTrack"),
              "gameId=ClassicTrack && firebaseVariant=b");
}

// A record may be stored as a plain JSON object or as a JSON string holding the escaped object,
// and both forms give the same fields. The caller's default is JSON text too and is parsed the
// same way when no entry exists.
TEST(RemoteParameters, JsonRecordsReadPlainOrQuotedAndEscaped)
{
    struct Case
    {
        std::vector<GlobalSettings::SettingsParameter> entries;
        std::optional<std::string> defaultValue;
        bool valid;
        int roomCount;
    };
    const RemoteParameters key = RemoteParameters::LevelDefinition_WorldBasics_1;
    // Failure shows in IsValid, with roomCount left at 0. A record that parses well but has a
    // roomCount of 0 is invalid too, just like a text in place of the number or a value that is
    // not JSON.
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, 0},
        {{}, R"({"roomCount": 12, "starThresholds": [1, 2, 3]})", true, 12},
        {{{key, R"({"roomCount": 40, "starThresholds": [12, 24, 40]})"}}, std::nullopt, true, 40},
        {{{key, R"("{\"roomCount\": 41, \"starThresholds\": [12, 24, 41]}")"}}, std::nullopt, true, 41},
        {{{key, R"({"roomCount": 0, "starThresholds": [1, 2, 3]})"}}, std::nullopt, false, 0},
        {{{key, R"({"roomCount": "many"})"}}, std::nullopt, false, 0},
        {{{key, "not json"}}, std::nullopt, false, 0},
    };
    for (const Case& c : cases)
    {
        const auto config =
            SettingsWith(c.entries).GetJSONValue<LevelDefinitionRemoteConfig>(key, c.defaultValue);
        EXPECT_EQ(config.IsValid(), c.valid);
        EXPECT_EQ(config.roomCount, c.roomCount);
    }
}

TEST(RemoteParameters, OverrideGroupsCountOnlySetFieldsNamedAfterAParameter)
{
    GlobalSettings::OverrideGroup group;
    EXPECT_FALSE(group.Contains(RemoteParameters::NoDiamondDoublerMaxLevel));
    // Zero is chosen on purpose: a field counts once it has been set, whatever its value, so a
    // test for non-zero in Contains would break this.
    group.NoDiamondDoublerMaxLevel = 0;
    EXPECT_TRUE(group.Contains(RemoteParameters::NoDiamondDoublerMaxLevel));
    // The purchase quantity is stored under another name, so no field answers for it.
    group.DiamondsBuyQuantity = 3;
    EXPECT_FALSE(group.Contains(RemoteParameters::DiamondsPurchaseQuantity));
    EXPECT_TRUE(group.GetValue(RemoteParameters::DiamondsPurchaseQuantity).is_null());
    EXPECT_EQ(group.GetValue(RemoteParameters::NoDiamondDoublerMaxLevel), 0);

    const GlobalSettings settings =
        SettingsWith({{RemoteParameters::DebugOverrideValues,
                       R"({"groups": [{"name": "fast", "TimePerRoomFactor": 0.5}, {"name": "b"}]})"}});
    // Group names come back in the order they are written, and a group with nothing but a name,
    // such as "b", is listed as well.
    EXPECT_EQ(settings.GetOverrideGroups(), (std::vector<std::string>{"fast", "b"}));
    // Broken JSON and a missing entry look the same to the caller: an empty optional, not an empty
    // list.
    EXPECT_EQ(SettingsWith({{RemoteParameters::DebugOverrideValues, "{"}}).GetOverrideGroups(), std::nullopt);
    EXPECT_EQ(SettingsWith({}).GetOverrideGroups(), std::nullopt);
}

TEST(RemoteParameters, NamesAreTheMemberNames)
{
    EXPECT_EQ(RemoteParametersExtensions::ExToString(RemoteParameters::LevelDefinition_WorldBasics_1),
              "LevelDefinition_WorldBasics_1");
    // The value 13 belongs to no member, so it has no name. The numbering of the members therefore
    // has a gap, and the 19 names cannot be used as a range of values.
    EXPECT_EQ(RemoteParametersExtensions::ExToString(static_cast<RemoteParameters>(13)), std::nullopt);
    EXPECT_EQ(RemoteParametersExtensions::names().size(), 19u);
}

TEST(RemoteParameters, SettingAnOverrideGroupStoresOnlyAnAuthoredOne)
{
    ZtTest::TempDir folder;
    // The folder must be redirected before Reload, so that the preferences are read again from the
    // empty temporary folder and not from the user's own.
    Engine::UserFolders::SetOverride(folder.Path());
    Engine::PlayerPrefs::Reload();
    const GlobalSettings settings =
        SettingsWith({{RemoteParameters::DebugOverrideValues,
                       R"({"groups": [{"name": "fast", "ContinuesByLevel": 2}]})"}});
    const std::string key(GlobalSettings::PREFNAME_OVERRIDE_VALUES);

    settings.SetOverrideGroup("fast");
    ASSERT_TRUE(Engine::PlayerPrefs::HasKey(key));
    GlobalSettings::OverrideGroup stored;
    // The stored text is parsed back into a group, which shows that the whole group is saved as
    // JSON and not just its name.
    ASSERT_TRUE(GlobalSettings::OverrideGroup::FromJson(
        nlohmann::json::parse(Engine::PlayerPrefs::GetString(key)), stored));
    EXPECT_EQ(stored.name, "fast");
    EXPECT_EQ(stored.ContinuesByLevel, 2);
    // Even with a group stored, the variant in force stays the reference while nothing is fetched.
    EXPECT_EQ(settings.GetCurrentTestVariantID(true), "reference");

    // A name that is not among the authored groups removes the stored one instead of leaving
    // "fast" in place.
    settings.SetOverrideGroup("slow");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key));
    // The group is stored again first, so that the next check proves that an empty optional
    // removes it. Without this line the key would already be gone.
    settings.SetOverrideGroup("fast");
    settings.SetOverrideGroup(std::nullopt);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key));

    // Clearing the override and reloading, in this order, keeps the temporary folder's preferences
    // from reaching later tests in the same process.
    Engine::UserFolders::SetOverride({});
    Engine::PlayerPrefs::Reload();
}
