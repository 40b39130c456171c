/*
 * Runs the game and the tool with different command lines and judges them by exit code and
 * captured text alone. Exit code 0 means the request was carried out and 2 that the command line
 * was refused. The last test takes its list of subcommands from the tool's own help, so it depends
 * on how that help is laid out.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown subcommand: nosuchcommand"), std::string::npos);
}

// The grammar comes from each subcommand's own usage text, so a new subcommand is checked too.
TEST(Executables, EverySubcommandRefusesAFlagItDoesNotKnow)
{
    const auto help = RunTool({"--help"});
    std::istringstream lines(help.out.substr(help.out.find("subcommands:")));
    std::string line;
    // Drops the "subcommands:" heading itself, so the loop starts at the first listed name.
    std::getline(lines, line);
    int checked = 0;
    while (std::getline(lines, line))
    {
        // A name starts at column 2 and ends at the next space: for "version" that space is at 9,
        // and 9 - 2 gives its 7 letters. A line shorter than two characters would make substr
        // throw.
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        const auto refused = RunTool({name, "--no-such-flag"});
        EXPECT_EQ(refused.exitCode, 2) << name;
        EXPECT_NE(refused.err.find("zintar2-tool " + name + ": unknown option --no-such-flag\nusage: "),
                  std::string::npos)
            << refused.err;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the help lists the subcommands";
}
