#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using ZtTest::RunGame;
using ZtTest::RunTool;

TEST(Executables, HeadlessGameRunsItsFramesAndExits)
{
    const auto result = RunGame({"--headless", "--frames", "120"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST(Executables, BadFlagsAreRefused)
{
    EXPECT_EQ(RunGame({"--frames", "ten", "--headless"}).exitCode, 2);
    EXPECT_EQ(RunGame({"--bogus"}).exitCode, 2);
}

TEST(Executables, ToolListsItsSubcommandsAndEachHasHelp)
{
    const auto help = RunTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("version"), std::string::npos);
    EXPECT_EQ(RunTool({"version", "--help"}).exitCode, 0);
    const auto unknown = RunTool({"nosuchcommand"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("unknown subcommand: nosuchcommand"), std::string::npos);
}
