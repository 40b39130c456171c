/*
 * Reads, writes and deletes files by relative name under an overridden root, checks which names
 * are refused, and checks how the user folders follow from environment variables. The fixture
 * points the override at a `data` folder inside a temporary one, so a write that escaped by one
 * level would still land where the test can look. The override is static state shared between
 * tests; while it is set it wins over the environment, and an empty path clears it.
 */
#include "engine/files/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/files/UserFolders.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace Engine;

namespace
{
using ZtTest::ScopedEnvironment;

class DataFolderTest : public ::testing::Test
{
  protected:
    void SetUp() override { UserFolders::SetOverride(root.Path() / "data"); }
    void TearDown() override { UserFolders::SetOverride({}); }
    ZtTest::TempDir root;
};
} // namespace

TEST_F(DataFolderTest, NamesThatLeadOutOfTheFolderAreRefused)
{
    // The length of 3 keeps the zero byte, at which a call that takes a C string would cut the
    // name.
    const std::string withNul("a\0b", 3);
    // "saves/../../escaped" starts inside but climbs out: into saves, back to data, then up to the
    // root. "saves/..", "saves/" and "." stay inside, but name a folder and not a file.
    for (const std::string& name :
         {std::string("/etc/passwd"), std::string("../escaped"), std::string("saves/../../escaped"),
          std::string("saves/.."), std::string(""), std::string("saves/"), std::string("."), withNul})
    {
        LogCapture log;
        EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
        EXPECT_EQ(DataFolder::Read(name), std::nullopt) << name;
        EXPECT_FALSE(DataFolder::Exists(name)) << name;
        EXPECT_FALSE(DataFolder::Delete(name)) << name;
        EXPECT_TRUE(log.Contains("refused the file name")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "escaped"));
}

TEST_F(DataFolderTest, FilesRoundTripInsideTheFolder)
{
    const std::string bytes("\x01\0profile", 9);
    // The last name begins with two dots yet is an ordinary file name, so a check of the prefix
    // alone would refuse too much.
    for (const char* name : {"playerState.bin", "saves/slot1.bin", "..not-a-parent"})
    {
        ASSERT_TRUE(DataFolder::Write(name, bytes)) << name;
        EXPECT_EQ(ZtTest::ReadFile(root.Path() / "data" / name), bytes);
        EXPECT_EQ(DataFolder::Read(name), bytes);
        EXPECT_TRUE(DataFolder::Exists(name));
        EXPECT_TRUE(DataFolder::Delete(name));
        EXPECT_FALSE(DataFolder::Exists(name));
        EXPECT_TRUE(DataFolder::Delete(name)) << "deleting what is not there succeeds";
    }
}

TEST_F(DataFolderTest, AnUnreadableFileIsMovedAsideUnderAUniqueName)
{
    ASSERT_TRUE(DataFolder::Write("playerState.bin", "garbled"));
    ASSERT_TRUE(DataFolder::Write("playerState.bin.corrupt", "older"));
    // The plain .corrupt name is already taken, so the new copy is found through the returned
    // path.
    const auto aside = DataFolder::MoveAside("playerState.bin");
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(ZtTest::ReadFile(*aside), "garbled");
    EXPECT_EQ(DataFolder::Read("playerState.bin.corrupt"), "older");
    EXPECT_FALSE(DataFolder::Exists("playerState.bin"));
}

TEST(UserFolders, FollowTheXdgVariablesUnlessOverridden)
{
    ScopedEnvironment home("HOME", "/home/player");
    struct Case
    {
        const char* dataHome;
        const char* configHome;
        const char* expectedData;
        const char* expectedConfig;
    };
    // In the third row a relative path and an empty value both count as unset, and the folders
    // under HOME are used.
    const Case cases[] = {
        {"/xdg/data", "/xdg/config", "/xdg/data/zintar2", "/xdg/config/zintar2"},
        {nullptr, nullptr, "/home/player/.local/share/zintar2", "/home/player/.config/zintar2"},
        {"relative/data", "", "/home/player/.local/share/zintar2", "/home/player/.config/zintar2"},
    };
    for (const Case& c : cases)
    {
        ScopedEnvironment data("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(UserFolders::DataDirectory(), c.expectedData);
        EXPECT_EQ(UserFolders::ConfigDirectory(), c.expectedConfig);
    }
    UserFolders::SetOverride("/games/zintar");
    // An override is taken as it stands: no zintar2 is appended, and both kinds of folder are the
    // same.
    EXPECT_EQ(UserFolders::DataDirectory(), "/games/zintar");
    EXPECT_EQ(UserFolders::ConfigDirectory(), "/games/zintar");
    UserFolders::SetOverride({});
    ScopedEnvironment noData("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(UserFolders::DataDirectory(), "/home/player/.local/share/zintar2");
}
