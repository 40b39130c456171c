// What the tool prints reads clean: no error lines from its own set-up, column names over tables, no
// sentinel numbers standing for "nothing", help that says what a command needs.
#include "tests/support/TempPreferences.h"
#include "tests/support/TestSupport.h"

#include "game/profile/LevelDeathResult.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateCodec.h"

#include <gtest/gtest.h>

#include <limits>

using ZtTest::RunTool;

TEST(ToolOutput, CommandsThatReadTheContentPrintNoErrorsOfTheirOwn)
{
    const auto sentence = RunTool({"sentence", "--lang", "EN", "--rule", "not up"});
    EXPECT_EQ(sentence.exitCode, 0);
    EXPECT_EQ(sentence.err, "");
    EXPECT_NE(sentence.out.find(">up<"), std::string::npos) << sentence.out;

    // A profile whose only record is a death before any reaction: play marks "no reaction" with the
    // largest float, which the summary reads as none.
    ZtTest::TempPreferences preferences;
    Brindell::Zintar2::SaveSystem::PlayerState state;
    Brindell::Zintar2::SaveSystem::LevelDeathResult death;
    death.roomCount = 0;
    death.bestReactionTimeSeconds = std::numeric_limits<float>::max();
    state.PushDeathResultForLevel("WorldBasics-1", death);
    ZtTest::TempDir folder;
    const auto file = folder.Path() / "playerState.bin";
    ZtTest::WriteFile(file, Brindell::Zintar2::SaveSystem::PlayerStateCodec::Encode(state));
    const auto summary = RunTool({"profile", file.string()});
    ASSERT_EQ(summary.exitCode, 0) << summary.err;
    EXPECT_NE(summary.out.find("best reaction none,"), std::string::npos) << summary.out;
    EXPECT_EQ(summary.err, "");
    const auto dump = RunTool({"profile", file.string(), "--dump"});
    ASSERT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.err, "");
}

TEST(ToolOutput, TheLevelTableNamesItsColumns)
{
    const auto level = RunTool({"level", "--id", "WorldBasics-1", "--seed", "1"});
    ASSERT_EQ(level.exitCode, 0) << level.err;
    const std::size_t second = level.out.find('\n') + 1;
    EXPECT_EQ(level.out.substr(second, level.out.find('\n', second) - second),
              "room | sequence | rule | doors up,right,down,left | ink | seconds | answers");
    EXPECT_EQ(level.err, "");
}

TEST(ToolOutput, RenderTextNeedsNoDisplay)
{
    EXPECT_NE(RunTool({"render-text", "--help"}).out.find("no display needed"), std::string::npos);
    ZtTest::ScopedEnvironment display("DISPLAY", nullptr);
    ZtTest::ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    ZtTest::ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
    ZtTest::TempDir folder;
    const auto drawn = RunTool({"render-text", "--text", "up", "--out", (folder.Path() / "up.png").string()});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_NE(drawn.out.find("wrote "), std::string::npos) << drawn.out;
}
