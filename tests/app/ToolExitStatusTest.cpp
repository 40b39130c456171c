// The tool's exit statuses: 2 for a command line wrong in itself, refused before anything runs; 1 for a
// command that ran and failed; 0 for one that did its work.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ToolExitStatus, FollowTheRuleForEveryKindOfCommandLine)
{
    ZtTest::TempDir folder;
    const std::string picture = (folder.Path() / "text.png").string();
    const std::string wideText(400, 'W');
    struct Row
    {
        std::vector<std::string> arguments;
        int status;
    };
    const Row rows[] = {
        // Numbers with one sign only, in their range.
        {{"rng", "--seed", "+-5", "--raw", "3"}, 2},
        {{"rng", "--seed", "-+5", "--raw", "3"}, 2},
        {{"rng", "--seed", "+5", "--raw", "3"}, 0},
        {{"rng", "--seed", "1", "--raw", "+-3"}, 2},
        {{"tr", "--lang", "EN", "--key", "game.remainingRooms", "--count", "+-1"}, 2},
        {{"legacy", "--world", "10"}, 2},
        {{"legacy", "--world", "9", "--level", "40"}, 2},
        {{"legacy", "--world", "9", "--level", "0"}, 0},
        // Two modes that exclude each other, and words too many.
        {{"rng", "--seed", "1", "--raw", "3", "--value"}, 2},
        {{"rng", "--seed", "1", "--raw", "3", "--count", "3"}, 2},
        {{"rng", "--seed", "1", "--value", "--count", "3"}, 0},
        {{"rng", "--seed", "1", "--range", "1", "10", "--count", "3"}, 0},
        {{"config", "--databases", "--list", "_levels"}, 2},
        {{"config", "--databases"}, 0},
        {{"content", "--check", "--providers"}, 2},
        {{"profile", "A", "B"}, 2},
        {{"profile", (folder.Path() / "missing.bin").string(), "--data-dir", folder.Path().string()}, 2},
        // A flag where a value should stand is a missing value, "--help" too; only in a flag's place does
        // it ask for the usage.
        {{"tr", "--lang", "--help", "--key", "token.red"}, 2},
        {{"tr", "--lang", "EN", "--key", "--count", "3"}, 2},
        {{"rng", "--seed", "--help", "--raw", "3"}, 2},
        {{"rng", "--seed", "1", "--help"}, 0},
        {{"tr", "-h"}, 0},
        // Commands that ran and failed.
        {{"rng", "--seed", "1", "--range", "10", "1", "--count", "3"}, 1},
        {{"tr", "--lang", "EN", "--key", "no.such.key"}, 1},
        {{"tr", "--lang", "EN", "--key", "no.such.key", "--count", "2"}, 1},
        {{"tr", "--lang", "EN", "--key", "token.red"}, 0},
        {{"filter", "--parse", "(((("}, 1},
        {{"filter", "--parse", "a &&"}, 1},
        {{"filter", "--parse", "|| a"}, 1},
        {{"filter", "--parse", "(a ||) b"}, 1},
        {{"filter", "--parse", "[-1]a"}, 1},
        {{"filter", "--parse", "a)"}, 1},
        {{"filter", "--parse", "[3](a b) || c"}, 0},
        {{"filter", "--parse", "!#id && (x || [0.5]y)"}, 0},
        {{"pick", "--db", "_levels", "--filter", "((", "--seed", "1"}, 1},
        {{"probe", "--url", "ftp://x/"}, 1},
        {{"render-text", "--text", wideText, "--font-size", "512", "--out", picture}, 1},
    };
    for (const Row& row : rows)
    {
        const auto result = ZtTest::RunTool(row.arguments);
        std::string line;
        for (const std::string& word : row.arguments)
            line += (word.size() > 40 ? word.substr(0, 40) + "..." : word) + " ";
        EXPECT_EQ(result.exitCode, row.status) << line << "\n" << result.err;
        if (row.status != 0)
        {
            EXPECT_FALSE(result.err.empty()) << line << ": a refusal or failure says why";
        }
    }
}
