/*
 * Makes a write fail at each of four steps and checks what is left in a temporary folder, then
 * checks ordinary writes, reads and moves aside. The failing step is set through a static call, so
 * it would outlast the test that set it; the fixture puts it back to None after each test. The
 * folder is compared as a whole list of names, which is how a left-over temporary file would show.
 */
#include "engine/files/AtomicFile.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
// directory_iterator gives entries in no fixed order, so the names are sorted before a test
// compares them with a list.
std::vector<std::string> FolderListing(const std::filesystem::path& _folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public ::testing::Test
{
  protected:
    void TearDown() override { AtomicFile::SimulateFailureAt(AtomicFile::Step::None); }
    ZtTest::TempDir folder;
};
} // namespace

TEST_F(AtomicFileTest, AWriteThatFailsAtAnyStepLeavesTheOldContentAndNoTemporaryFile)
{
    const auto file = folder.Path() / "playerState.bin";
    for (const AtomicFile::Step step : {AtomicFile::Step::CreateTemporary, AtomicFile::Step::Write,
                                        AtomicFile::Step::Sync, AtomicFile::Step::Rename})
    {
        // Written anew on each pass, because the pass before ended with "new content" in place.
        ZtTest::WriteFile(file, "old");
        AtomicFile::SimulateFailureAt(step);
        LogCapture log;
        EXPECT_FALSE(AtomicFile::Write(file, "new content"));
        EXPECT_TRUE(log.Contains("could not write " + file.string()));
        EXPECT_EQ(ZtTest::ReadFile(file), "old");
        EXPECT_EQ(FolderListing(folder.Path()), (std::vector<std::string>{"playerState.bin"}));

        AtomicFile::SimulateFailureAt(AtomicFile::Step::None);
        EXPECT_TRUE(AtomicFile::Write(file, "new content"));
        EXPECT_EQ(ZtTest::ReadFile(file), "new content");
    }
}

TEST_F(AtomicFileTest, AFailedFirstWriteLeavesNoFileAtAll)
{
    AtomicFile::SimulateFailureAt(AtomicFile::Step::Rename);
    EXPECT_FALSE(AtomicFile::Write(folder.Path() / "new.bin", "bytes"));
    EXPECT_TRUE(FolderListing(folder.Path()).empty());
}

TEST_F(AtomicFileTest, WritesCreateMissingFoldersAndKeepEveryByte)
{
    // The length of 5 keeps the zero byte in; from the bare literal the string would end after
    // "a".
    const std::string bytes("a\0b\xff\n", 5);
    const auto file = folder.Path() / "deep" / "er" / "file.bin";
    ASSERT_TRUE(AtomicFile::Write(file, bytes));
    EXPECT_EQ(AtomicFile::Read(file), bytes);
    EXPECT_EQ(AtomicFile::Read(folder.Path() / "missing"), std::nullopt);
    EXPECT_TRUE(AtomicFile::Write(file, ""));
    // An empty file reads as an empty string, distinct from the nullopt of a missing one.
    EXPECT_EQ(AtomicFile::Read(file), "");
}

TEST_F(AtomicFileTest, MovingAsideNeverReplacesAnEarlierCopy)
{
    const auto file = folder.Path() / "preferences.json";
    for (const char* content : {"first", "second", "third"})
    {
        ZtTest::WriteFile(file, content);
        EXPECT_TRUE(AtomicFile::MoveAside(file, ".corrupt").has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // The first copy takes the plain suffix; later ones get a counter between the file name and
    // the suffix.
    EXPECT_EQ(ZtTest::ReadFile(folder.Path() / "preferences.json.corrupt"), "first");
    EXPECT_EQ(ZtTest::ReadFile(folder.Path() / "preferences.json-1.corrupt"), "second");
    EXPECT_EQ(ZtTest::ReadFile(folder.Path() / "preferences.json-2.corrupt"), "third");
}
