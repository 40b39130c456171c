/*
 * Exercises stored preferences by writing through the helpers and reading the raw store, or the
 * other way round, so that both the stored form and the fallback to defaults are pinned. The
 * fixture points the store at a temporary folder for each of its tests. The settings classes build
 * on the same store or on a content resource, and keep their loaded values in static state. A test
 * must therefore forget those values before a changed store or directory can show.
 */
#include "brindell/Platforms/Runtime/LowPowerModeSetting.h"
#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"
#include "brindell/Productivity/Runtime/RuntimePreferencesTools.h"
#include "brindell/Productivity/Runtime/ScopedSettings/ScopedSettings.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/files/UserFolders.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using Brindell::Platforms::LowPowerModeSetting;
using Brindell::Productivity::PlayerPrefsExtensions;
using Brindell::Productivity::ScopedSettings;
using Engine::PlayerPrefs;

namespace
{
// The gap between 1 and 5 is needed: a stored 3 lies inside the range but names no member, so a
// mere range check would let it through.
enum class Mode
{
    Off = 0,
    Low = 1,
    High = 5,
};

// Transfer names the fields for both reading and writing, which is what makes the type usable as
// JSON.
struct Record
{
    int level = 1;
    std::string name = "none";
    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("level", level);
        _fields.Field("name", name);
    }
};

// Has no Transfer, so the JSON helpers must refuse it.
struct Plain
{
    int level = 0;
};

// Every test starts from an empty store in a folder of its own.
class Preferences : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The folder has to be set before the reload, or the store would be filled from the usual
        // place.
        Engine::UserFolders::SetOverride(m_folder.Path());
        PlayerPrefs::Reload();
    }
    void TearDown() override
    {
        PlayerPrefs::Reload();
        Engine::UserFolders::SetOverride({});
        // Reloads once more after the override is gone, so that the store no longer reflects this
        // test's folder.
        PlayerPrefs::Reload();
    }
    ZtTest::TempDir m_folder;
};
} // namespace
ZT_ENUM_NAMES(Mode, {Mode::Off, "Off"}, {Mode::Low, "Low"}, {Mode::High, "High"});

namespace
{
// Reset gives verbosity 2 while its initialiser gives 0, so reading 2 proves that Reset ran. Reset
// leaves channel alone, which keeps main unless stored text replaces it.
class VevOzaSettings : public ScopedSettings<VevOzaSettings>
{
  public:
    std::string SettingsPath() const override { return "Tools/VevOza"; }
    SettingsScope Scope() const override { return SettingsScope::User; }
    void Reset() override { verbosity = 2; }
    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("verbosity", verbosity);
        _fields.Field("channel", channel);
    }
    int verbosity = 0;
    std::string channel = "main";
};

// Uses the same trick with three distinct values: 0 before Reset, 7 after it, and 3 from the
// fixture resource.
class ShippedSettings : public ScopedSettings<ShippedSettings>
{
  public:
    std::string SettingsPath() const override { return "Game"; }
    SettingsScope Scope() const override { return SettingsScope::GameProject; }
    void Reset() override { volume = 7; }
    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("volume", volume);
        _fields.Field("label", label);
    }
    int volume = 0;
    std::string label = "defaults";
};
} // namespace

TEST_F(Preferences, BoolsAndEnumerationsAreStoredAsIntegers)
{
    EXPECT_TRUE(PlayerPrefsExtensions::GetBool("mutedMusic", true));
    PlayerPrefsExtensions::SetBool("mutedMusic", true);
    EXPECT_EQ(PlayerPrefs::GetInt("mutedMusic"), 1);
    PlayerPrefsExtensions::SetBool("mutedMusic", false);
    EXPECT_EQ(PlayerPrefs::GetInt("mutedMusic"), 0);
    // Any non-zero integer is read as true, not just the 1 that SetBool writes.
    PlayerPrefs::SetInt("five", 5);
    EXPECT_TRUE(PlayerPrefsExtensions::GetBool("five"));

    EXPECT_EQ(PlayerPrefsExtensions::GetEnum("mode", Mode::Low), Mode::Low);
    PlayerPrefsExtensions::SetEnum("mode", Mode::High);
    EXPECT_EQ(PlayerPrefs::GetInt("mode"), 5);
    EXPECT_EQ(PlayerPrefsExtensions::GetEnum("mode", Mode::Low), Mode::High);
    PlayerPrefs::SetInt("mode", 3);
    EXPECT_EQ(PlayerPrefsExtensions::GetEnum("mode", Mode::Low), Mode::Low) << "3 declares no member";
    // The settings screen's low-power choice, from a file the game did not write.
    PlayerPrefs::SetInt("lowPowerMode", 5);
    EXPECT_EQ(PlayerPrefsExtensions::GetEnum("lowPowerMode", LowPowerModeSetting::Never),
              LowPowerModeSetting::Never);
    // Here 2 is a declared value, so the stored choice wins over the fallback passed in.
    PlayerPrefs::SetInt("lowPowerMode", 2);
    EXPECT_EQ(PlayerPrefsExtensions::GetEnum("lowPowerMode", LowPowerModeSetting::Never),
              LowPowerModeSetting::Always);
}

TEST_F(Preferences, RecordsAreJsonAndUnreadableTextGivesTheDefault)
{
    PlayerPrefsExtensions::SetJson("record", Record{4, "four"});
    const Record read = PlayerPrefsExtensions::GetJson("record", Record{});
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.name, "four");

    // A record that lacks a member is still accepted: level becomes 9 and name stays at the
    // default.
    PlayerPrefs::SetString("partial", R"({"level": 9})");
    EXPECT_EQ(PlayerPrefsExtensions::GetJson("partial", Record{}).name, "none")
        << "missing members keep defaults";
    EXPECT_EQ(PlayerPrefsExtensions::GetJson("partial", Record{}).level, 9);
    EXPECT_EQ(PlayerPrefsExtensions::GetJson("absent", Record{2, "d"}).level, 2);

    Engine::LogCapture log;
    // Three ways to be unreadable: broken syntax, a member of the wrong type, and an array where
    // an object is expected. Each one gives back the caller's whole default, level 3.
    for (const char* text : {"{not json", R"({"level": "high"})", "[1, 2]"})
    {
        PlayerPrefs::SetString("broken", text);
        EXPECT_EQ(PlayerPrefsExtensions::GetJson("broken", Record{3, "d"}).level, 3) << text;
    }
    EXPECT_TRUE(log.Contains(
        "PlayerPrefsExtensions.GetJson: Unable to unserialize JSON data for key 'broken':\n{not json"));

    // Clears the errors of the broken texts, so the count of two below is one from SetJson and one
    // from GetJson. The refused write must leave no key behind.
    log.Clear();
    PlayerPrefsExtensions::SetJson("plain", Plain{1});
    EXPECT_FALSE(PlayerPrefs::HasKey("plain"));
    EXPECT_EQ(PlayerPrefsExtensions::GetJson("plain", Plain{6}).level, 6);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0],
              "PlayerPrefsExtensions.SetJson: Type (anonymous namespace)::Plain must be serializable");
}

TEST_F(Preferences, UserSettingsLoadOverTheirDefaultsAndSaveUnderTheirName)
{
    // Values keeps its object between calls, so one loaded earlier has to be dropped before this
    // test's empty store is consulted.
    VevOzaSettings::ForgetValues();
    EXPECT_EQ(VevOzaSettings::Values().Name(), "Tools/VevOza/VevOzaSettings");
    EXPECT_EQ(VevOzaSettings::Values().PrefFullPath(), "ScopedSettings/Tools/VevOza/VevOzaSettings");
    EXPECT_EQ(VevOzaSettings::Values().verbosity, 2) << "no stored text keeps the defaults of Reset";

    VevOzaSettings::Values().verbosity = 4;
    VevOzaSettings::Values().SaveToStorage();
    const std::string stored = PlayerPrefs::GetString("ScopedSettings/Tools/VevOza/VevOzaSettings");
    EXPECT_NE(stored.find("\"verbosity\":4"), std::string::npos) << stored;

    VevOzaSettings::ForgetValues();
    // Replaces the saved text with one that has no verbosity. The result is 2 from Reset and not
    // the 4 saved before, which shows that loading starts afresh from the defaults.
    PlayerPrefs::SetString("ScopedSettings/Tools/VevOza/VevOzaSettings", R"({"channel": "debug"})");
    EXPECT_EQ(VevOzaSettings::Values().verbosity, 2);
    EXPECT_EQ(VevOzaSettings::Values().channel, "debug");
    VevOzaSettings::ForgetValues();
}

TEST_F(Preferences, GameProjectSettingsComeFromTheResourceAndAreNeverWritten)
{
    // The type is registered under its name before any values are asked for, so that the resource
    // can be turned into this class.
    Engine::AssetTypeRegistry::Register<ShippedSettings>("ShippedSettings");
    ShippedSettings::ForgetValues();
    // With no resource to find in that directory, the values are those of Reset. Saving them logs
    // an error and writes no key.
    Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "no-such-fixture");
    EXPECT_EQ(ShippedSettings::Values().volume, 7);
    Engine::LogCapture log;
    ShippedSettings::Values().SaveToStorage();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Trying to write Editor or Game Project settings out of editor mode"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(ShippedSettings::Values().PrefFullPath()));

    // Without this the values already loaded would be returned again and the new directory would
    // have no effect.
    ShippedSettings::ForgetValues();
    Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "project-settings");
    EXPECT_EQ(ShippedSettings::Values().volume, 3);
    EXPECT_EQ(ShippedSettings::Values().label, "shipped");
    ShippedSettings::ForgetValues();
    // The content directory is shared by the whole process and must not stay on the fixture for
    // later tests.
    Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
}

TEST(RuntimePreferences, SettingNamesArePrefixedWithTheInstallationDigest)
{
    EXPECT_EQ(Brindell::Productivity::RuntimePreferencesTools::Md5Hex("abc"),
              "900150983cd24fb0d6963f7d28e17f72");
    const std::string name = Brindell::Productivity::RuntimePreferencesTools::PrepareSettingName("volume");
    // 32 hexadecimal digits of the digest, one dot and the six letters of volume make 39. The
    // digits themselves are not compared, since they depend on the installation, but a second call
    // must give the same name or stored settings could not be found again.
    EXPECT_EQ(name.size(), 32u + 1u + 6u);
    EXPECT_EQ(name.substr(32), ".volume");
    EXPECT_EQ(Brindell::Productivity::RuntimePreferencesTools::PrepareSettingName("volume"), name);
}
