/*
 * Saves preferences to a JSON file, loads them into another store and compares, then damages the
 * file or makes the write fail and checks what survives. A file that cannot be read in full is
 * moved aside under a .corrupt name, the values that can be read are kept, and the store stays
 * usable. Changes reach the disk through Save, which waits for the write, or SaveInBackground,
 * whose write is finished by the time the store is destroyed. The simulated write failure is
 * static, so the fixture clears it after each test.
 */
#include "engine/prefs/PreferenceStore.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Engine;

namespace
{
class PreferenceStoreTest : public ::testing::Test
{
  protected:
    void TearDown() override { AtomicFile::SimulateFailureAt(AtomicFile::Step::None); }

    std::filesystem::path File() const { return folder.Path() / "preferences.json"; }
    std::filesystem::path Corrupt() const { return folder.Path() / "preferences.json.corrupt"; }

    // A saved file with one value of each kind.
    std::string SavedFile()
    {
        PreferenceStore store(File());
        store.SetInt("language", 7);
        store.SetFloat("volume", 0.8f);
        store.SetString("deviceGUID", "b2f0");
        // EXPECT and not ASSERT, because an ASSERT needs a function that returns void.
        EXPECT_TRUE(store.Save());
        return ZtTest::ReadFile(File());
    }

    ZtTest::TempDir folder;
};
} // namespace

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveSaveAndReload)
{
    // Values that a text format easily loses: 0.1 has no exact binary form, -0.0 must keep its
    // sign, denorm_min is the smallest positive float, and JSON has no number for infinity.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    {
        PreferenceStore store(File());
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        // Kept out of the table because it is checked with isnan below, not bit by bit.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("text", "\"quoted\" \\ ünïcødé\n日本");
        store.SetString("empty", "");
        store.SetInt("replaced", 1);
        // A key holds one value of one kind: the text replaces the int, so reading "replaced" as
        // an int gives the default of -1 after the reload.
        store.SetString("replaced", "now a text");
        store.SetInt("deleted", 3);
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i)
    {
        // The default of 42 is not among the saved values, so a lost key cannot pass.
        const float value = reloaded.GetFloat("float" + std::to_string(i), 42.0f);
        // Compares the bits, because == takes -0.0 and 0.0 as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
    EXPECT_EQ(reloaded.GetString("text"), "\"quoted\" \\ ünïcødé\n日本");
    // GetString gives "" for a missing key too, so only HasKey shows that the empty text was
    // saved.
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("replaced"), "now a text");
    EXPECT_EQ(reloaded.GetInt("replaced", -1), -1);
    EXPECT_FALSE(reloaded.HasKey("deleted"));
    EXPECT_NE(ZtTest::ReadFile(File()).find("\"version\": 1"), std::string::npos);
}

TEST_F(PreferenceStoreTest, ReadingAKeyAsAnotherKindOrAMissingKeyGivesTheDefault)
{
    PreferenceStore store(File());
    store.SetFloat("volume", 0.5f);
    // Kinds are not converted: 0.5 is neither rounded to an int nor turned into text.
    EXPECT_EQ(store.GetInt("volume", 9), 9);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 4), 4);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("volume"));
}

TEST_F(PreferenceStoreTest, AFileTruncatedAtAnyByteLoadsAndItsBrokenCopyIsKept)
{
    const std::string whole = SavedFile();
    // One past the last closing brace. From this length on the JSON object is whole, and at most
    // the bytes after it are cut off, so the file must load as normal.
    const std::size_t end = whole.find_last_of('}') + 1;
    for (std::size_t length = 0; length < whole.size(); ++length)
    {
        // Without this the next broken copy would get a numbered name, and the check below would
        // read the copy of an earlier pass.
        std::filesystem::remove(Corrupt());
        const std::string truncated = whole.substr(0, length);
        ZtTest::WriteFile(File(), truncated);
        PreferenceStore store(File());
        const int language = store.GetInt("language", -1);
        if (length >= end)
        {
            EXPECT_EQ(language, 7) << length;
            EXPECT_FALSE(std::filesystem::exists(Corrupt())) << length;
            continue;
        }
        // Length 0 comes through here as well: an empty file counts as broken, not as a store
        // without values.
        EXPECT_EQ(language, -1) << length;
        EXPECT_EQ(ZtTest::ReadFile(Corrupt()), truncated) << length;
        EXPECT_FALSE(std::filesystem::exists(File())) << length;
        // The move left no file at the path, and the same store must be able to make a new one.
        store.SetInt("language", 3);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(File()).GetInt("language"), 3) << length;
    }
}

TEST_F(PreferenceStoreTest, GarbledFilesAreMovedAsideAndWhatCanBeReadIsKept)
{
    struct Case
    {
        const char* content;
        int language; // what the reload finds: what could be salvaged, else the default -1
    };
    // The first five rows are given up whole: not JSON, an array at the top, version 99, another
    // format name, and values that are not an object. In the last two only the bad entry is
    // dropped and language stays 2: "loud" is not an int, and 5000000000 is above the int maximum
    // of 2147483647.
    const Case cases[] = {
        {"\x89PNG\r\n\x1a\n binary", -1},
        {"[1, 2, 3]", -1},
        {R"({"format": "zintar2 preferences", "version": 99, "values": {"language": {"int": 2}}})", -1},
        {R"({"format": "something else", "version": 1, "values": {}})", -1},
        {R"({"format": "zintar2 preferences", "version": 1, "values": []})", -1},
        {R"({"format": "zintar2 preferences", "version": 1, "values": {"language": {"int": 2}, "volume": {"int": "loud"}}})",
         2},
        {R"({"format": "zintar2 preferences", "version": 1, "values": {"language": {"int": 2}, "big": {"int": 5000000000}}})",
         2},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(Corrupt());
        ZtTest::WriteFile(File(), c.content);
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("language", -1), c.language) << c.content;
        EXPECT_TRUE(log.Contains("is unreadable or garbled")) << c.content;
        EXPECT_EQ(ZtTest::ReadFile(Corrupt()), c.content);
        ASSERT_TRUE(store.Save());
        // Saving writes a sound file with what was salvaged, so a second load finds the same
        // value.
        EXPECT_EQ(PreferenceStore(File()).GetInt("language", -1), c.language) << c.content;
    }
}

TEST_F(PreferenceStoreTest, ASecondBrokenFileDoesNotReplaceTheFirstBrokenCopy)
{
    // Takes the plain name in advance, so the broken file has to go to the -1 name.
    ZtTest::WriteFile(Corrupt(), "kept from last time");
    ZtTest::WriteFile(File(), "{ broken");
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("language"));
    EXPECT_EQ(ZtTest::ReadFile(Corrupt()), "kept from last time");
    EXPECT_EQ(ZtTest::ReadFile(folder.Path() / "preferences.json-1.corrupt"), "{ broken");
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheOldFileAndTheChangesForTheNextSave)
{
    struct Way
    {
        const char* name;
        bool (*save)(PreferenceStore&); // answers as Save does, once the write has ended
    };
    // SaveInBackground can return before its write has ended, so the second row calls Save after
    // it to learn the outcome.
    const Way ways[] = {
        {"waiting", [](PreferenceStore& _store) { return _store.Save(); }},
        {"in the background",
         [](PreferenceStore& _store) { return _store.SaveInBackground() && _store.Save(); }},
    };
    for (const Way& way : ways)
    {
        // Puts language back to 7 after the pass before saved 9. It has to come before the failure
        // is set, or this save would fail too.
        const std::string old = SavedFile();
        PreferenceStore store(File());
        store.SetInt("language", 9);
        AtomicFile::SimulateFailureAt(AtomicFile::Step::Rename);
        EXPECT_FALSE(way.save(store)) << way.name;
        EXPECT_EQ(ZtTest::ReadFile(File()), old) << way.name;
        AtomicFile::SimulateFailureAt(AtomicFile::Step::None);
        // Nothing is set again in between: a store that took the failed write as done would leave
        // 7 on disk here.
        EXPECT_TRUE(way.save(store)) << way.name;
        EXPECT_EQ(PreferenceStore(File()).GetInt("language"), 9) << way.name;
    }
}

TEST_F(PreferenceStoreTest, ABackgroundSaveIsOnDiskOnceTheStoreEnds)
{
    {
        PreferenceStore store(File());
        store.SetString("deviceGUID", "b2f0");
        EXPECT_TRUE(store.SaveInBackground());
        store.SetString("deviceGUID", "c3a1");
        EXPECT_TRUE(store.SaveInBackground()); // replaces the first if it has not started yet
    }
    // Read only after the block, since it is the end of the first store that makes sure of the
    // write.
    EXPECT_EQ(PreferenceStore(File()).GetString("deviceGUID"), "c3a1");
}

TEST(PlayerPrefs, LiveInTheConfigurationFolder)
{
    ZtTest::TempDir folder;
    // Has to come before Reload, which then reads from the temporary folder and not from the
    // user's own.
    UserFolders::SetOverride(folder.Path());
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("consent", "yes");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::FilePath(), folder.Path() / "preferences.json");
    // Drops the values in memory, so the check below sees what the file holds.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("consent"), "yes");
    // PlayerPrefs is static too; the Reload after this keeps "consent" from reaching later tests.
    UserFolders::SetOverride({});
    PlayerPrefs::Reload();
}
