// The tr subcommand prints the game's texts as a player would read them.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using ZtTest::RunTool;

// Each row runs the tool once and compares its whole output, line end included, so a stray extra
// line fails as well.
TEST(TranslationTool, PrintsTheWordsAndFormsOfTheShippedPacks)
{
    struct Row
    {
        std::vector<std::string> arguments;
        std::string expected;
    };
    // The rows cover a plain word, a key in capitals that finds the same entry, a count that picks
    // the form (0 gives "No rooms left", 1 the singular, 5 the plural) and named values put into a
    // sentence.
    const Row rows[] = {
        {{"tr", "--lang", "FR", "--key", "token.red"}, "rouge\n"},
        {{"tr", "--lang", "DE", "--key", "TOKEN.GREEN"}, "grün\n"},
        {{"tr", "--lang", "EN", "--key", "game.remainingRooms", "--count", "0"}, "No rooms left\n"},
        {{"tr", "--lang", "EN", "--key", "game.remainingRooms", "--count", "1"}, "1 room left\n"},
        {{"tr", "--lang", "EN", "--key", "game.remainingRooms", "--count", "5"}, "5 rooms left\n"},
        {{"tr", "--lang", "EN", "--key", "game.level.timeAttack.instructions.description", "--var",
          "STEPS=12", "--var", "TIME=30"},
         "Get through 12 rooms in 30 seconds.\n"},
    };
    for (const Row& row : rows)
    {
        const auto result = RunTool(row.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // Word 4 is the key in each row, which tells the failing row's text.
        EXPECT_EQ(result.out, row.expected) << row.arguments[4];
    }
}

// The placeholder goes to the output and the reason to the error output, so a caller can tell them
// apart; the status is 1 because the command line itself was well formed.
TEST(TranslationTool, AnUnknownKeyShowsMtIsLoggedAndFails)
{
    const auto result = RunTool({"tr", "--lang", "FR", "--key", "no.such.key"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "MT:no.such.key\n");
    EXPECT_NE(result.err.find("Unable to find key: 'no.such.key' from language 'FR'"), std::string::npos)
        << result.err;
}

TEST(TranslationTool, BadArgumentsAreRefused)
{
    // 2 for a command line that is wrong in itself, 1 for a language the game does not have.
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"tr", "--key", "token.red"}, 2},
        {{"tr", "--lang", "XX", "--key", "token.red"}, 1},
        {{"tr", "--lang", "WORST", "--key", "token.red"}, 1},
        {{"tr", "--lang", "FR", "--key", "token.red", "--count", "many"}, 2},
        {{"tr", "--lang", "FR", "--key", "token.red", "--var", "=3"}, 2},
    };
    // Word 2 is the language, except in the first case, which leaves the language out and shows
    // its key there. The last case is refused because nothing stands before the equals sign.
    for (const auto& [arguments, exitCode] : cases)
        EXPECT_EQ(RunTool(arguments).exitCode, exitCode) << arguments[2];
}
