/*
 * Runs the game without a window on a temporary data folder, then has the separate tool read the
 * profile the game left there. The two programs share only the file playerState.bin, so each case
 * fixes the order in which they touch it. Between them the cases cover a folder with no profile,
 * one with an unreadable profile and one with a profile in the older file format.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using ZtTest::RunGame;
using ZtTest::RunTool;

TEST(ProfileApp, TheGameStartsAProfileAndTheToolReadsItBack)
{
    ZtTest::TempDir folder;
    const auto run = RunGame({"--headless", "--frames", "5", "--data-dir", folder.Path().string()});
    // The later checks read what this run wrote, so a failed run ends the test here instead of
    // producing misleading failures.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto file = folder.Path() / "playerState.bin";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto summary = RunTool({"profile", "--data-dir", folder.Path().string()});
    ASSERT_EQ(summary.exitCode, 0) << summary.err;
    EXPECT_NE(summary.out.find("version 1\n"), std::string::npos) << summary.out;
    // Two numbers are reported: the version of the player state, 1 here, and that of the file
    // around it, 2 when the checksum header is present.
    EXPECT_NE(summary.out.find("file version 2\n"), std::string::npos) << "checksummed: " << summary.out;
    EXPECT_NE(summary.out.find("unlocked and unplayed"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("devices 0\n"), std::string::npos) << "no attempt yet: " << summary.out;
    const auto dump = RunTool({"profile", file.string(), "--dump"});
    EXPECT_NE(dump.out.find("PlayerState:\n\t- VERSION: 1\n"), std::string::npos) << dump.out;
}

TEST(ProfileApp, AnUnreadableProfileIsReportedAndKeptBesideTheNewOne)
{
    ZtTest::TempDir folder;
    const auto file = folder.Path() / "playerState.bin";
    ZtTest::WriteFile(file, "not a profile at all");
    // The tool has to read the bad file before the game runs, because the game puts a new profile
    // under the same name.
    const auto refused = RunTool({"profile", file.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("not a readable profile"), std::string::npos) << refused.err;
    EXPECT_EQ(RunTool({"profile", (folder.Path() / "missing.bin").string()}).exitCode, 1);

    const auto run = RunGame({"--headless", "--frames", "5", "--data-dir", folder.Path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The old bytes must survive unchanged under the added suffix, while the original name now
    // holds a profile the tool accepts.
    EXPECT_EQ(ZtTest::ReadFile(folder.Path() / "playerState.bin.corrupt"), "not a profile at all");
    EXPECT_EQ(RunTool({"profile", file.string()}).exitCode, 0);
}

// A profile written by the first release (the file without its checksum header) loads with all its
// progress.
TEST(ProfileApp, AFileOfTheFirstReleaseLoadsWithAllItsProgress)
{
    const auto fixture = ZtTest::FixturesDir() / "profile-files";
    const auto dump = RunTool({"profile", (fixture / "version1-playerState.bin").string(), "--dump"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The first line of the dump is left out of the comparison. Without any line break, find gives
    // npos, adding 1 wraps to 0, and the whole output is compared.
    EXPECT_EQ(dump.out.substr(dump.out.find('\n') + 1), ZtTest::ReadFile(fixture / "version1-playerState.dump"));
    const auto summary = RunTool({"profile", (fixture / "version1-playerState.bin").string()});
    EXPECT_NE(summary.out.find("file version 1\n"), std::string::npos) << summary.out;

    ZtTest::TempDir folder;
    // The game works on a copy, which keeps the fixture out of its data folder.
    std::filesystem::copy_file(fixture / "version1-playerState.bin", folder.Path() / "playerState.bin");
    const auto run = RunGame({"--headless", "--frames", "5", "--data-dir", folder.Path().string(), "--level",
                              "WorldBasics-2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("play: level Tutorial"), std::string::npos) << "the tutorial was seen: " << run.out;
}
