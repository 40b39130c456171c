/*
 * Checks the tool's commands for judging a rule against four doors, listing room providers and
 * printing the rooms a provider draws for a seed. Each case starts the tool afresh and looks only
 * at its exit code and text. Exit code 2 marks a command line that cannot be used, while 1 marks a
 * well-formed one whose rule, list or provider id is refused.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sstream>

using ZtTest::RunTool;

TEST(JudgeTool, PrintsAnswersImpossibilityAndTime)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string out;
    };
    // In the second case the lie turns both halves round: the answer must be neither up nor red,
    // so left fails by its red door, up by its direction, and right and down remain. Negating the
    // joined condition as a whole would accept more doors. In the third case no door is red, so
    // the rule is impossible and waiting becomes the solution, although it still stands in the
    // wrong list. The doubled space in the fourth adds no empty word.
    const std::vector<Case> cases = {
        {{"--rule", "up", "--doors", "white,white,white,white"},
         "solutions: up\nwrong: left right down nothing\nimpossible: no\ntime: 1.500\n"},
        {{"--rule", "lie up and red", "--doors", "red,white,blue,transparent"},
         "solutions: right down\nwrong: left up nothing\nimpossible: no\ntime: 1.900\n"},
        {{"--rule", "red", "--doors", "white,white,white,white"},
         "solutions: nothing\nwrong: left right up down nothing\nimpossible: yes\ntime: 1.600\n"},
        {{"--rule", "not  nothing", "--doors", "white,white,white,white", "--ink", "white,transparent"},
         "solutions: left right up down\nwrong: nothing\nimpossible: no\ntime: 1.600\n"},
        // Waiting is judged against a white door, so nothing is wrong here.
        {{"--rule", "white", "--doors", "white,white,white,white"},
         "solutions: left right up down\nwrong: -\nimpossible: no\ntime: 1.400\n"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments = {"judge"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = RunTool(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
}

TEST(JudgeTool, RefusesBadWordsAndListsNamingThem)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string named;
        int exitCode = 1; // 2 for a command line that is wrong in itself
    };
    // Words are case sensitive, so Up is unknown. A list must have exactly four doors: an empty
    // entry, three entries or a trailing comma are refused, with the whole list quoted. The ink
    // case gives two entries for a rule of three words. Cases that leave out the last field expect
    // exit code 1.
    const std::vector<Case> cases = {
        {{"--rule", "up sideways", "--doors", "white,white,white,white"}, "unknown token: sideways"},
        {{"--rule", "Up", "--doors", "white,white,white,white"}, "unknown token: Up"},
        {{"--rule", "up", "--doors", "white,purple,white,white"}, "unknown colour: purple"},
        {{"--rule", "up", "--doors", "white,,white,white"}, "white,,white,white"},
        {{"--rule", "up", "--doors", "white,white,white"}, "white,white,white"},
        {{"--rule", "up", "--doors", "white,white,white,white,"}, "white,white,white,white,"},
        {{"--rule", "up or red", "--doors", "white,white,white,white", "--ink", "white,red"}, "white,red"},
        {{"--doors", "white,white,white,white"}, "--rule", 2},
        {{"--rule", "up", "--doors", "white,white,white,white", "--colours", "x"}, "unknown option --colours", 2},
        {{"--rule", " ", "--doors", "white,white,white,white"}, "no tokens"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments = {"judge"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = RunTool(arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

TEST(ProvidersTool, ListsCountsAndResolvesEveryId)
{
    EXPECT_EQ(RunTool({"providers", "--count"}).out, "188\n");
    const auto listing = RunTool({"providers"});
    ASSERT_EQ(listing.exitCode, 0);
    std::istringstream lines(listing.out);
    std::vector<std::string> ids;
    // A final line break yields no extra empty entry, so the number of lines read is the number of
    // ids.
    for (std::string line; std::getline(lines, line);)
        ids.push_back(line);
    // The count is asserted, not just expected, because front and back on an empty vector are
    // undefined.
    ASSERT_EQ(ids.size(), 188u);
    EXPECT_EQ(ids.front(), "Colors.Level0Sequence3");
    EXPECT_EQ(ids.back(), "Then.level2sequence6");
    // Each listed id is passed back in its own run, so the listing cannot name a provider that the
    // lookup does not find.
    for (const std::string& id : ids)
        EXPECT_EQ(RunTool({"providers", "--resolve", id}).exitCode, 0) << id;

    const auto unknown = RunTool({"providers", "--resolve", "Nothing.Nothing"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("Nothing.Nothing"), std::string::npos);
}

TEST(SequenceTool, PrintsTheDeclaredLengthThenOneRoomALine)
{
    // Seed 5 draws up as the drill's direction.
    const auto drill =
        RunTool({"sequence", "--provider", "Directions.CpxDirNotNotNotDirNotNotOppDir", "--seed", "5"});
    EXPECT_EQ(drill.exitCode, 0) << drill.err;
    // After the length, a row holds the rule, the doors, one ink entry per word of the rule, the
    // time and the solutions. Three negations leave one, so the second room accepts all but up;
    // two cancel, so the third accepts only down, the opposite of the drawn direction.
    EXPECT_EQ(drill.out, "length 3\n"
                         "up | white,white,white,white | up | 1.500 | up\n"
                         "not not not up | white,white,white,white | up,up,up,up | 1.900 | left right down\n"
                         "not not down | white,white,white,white | up,up,up | 1.750 | down\n");
    // The lowest 32-bit integer is a valid seed, minus sign included.
    const auto fixed = RunTool({"sequence", "--provider", "Directions.NotLeft", "--seed", "-2147483648"});
    EXPECT_EQ(fixed.out, "length 1\nnot left | white,white,white,white | up,up | 1.600 | right up down\n");

    // Ids are matched by case too, and the error repeats the id as typed.
    const auto unknown = RunTool({"sequence", "--provider", "Directions.up", "--seed", "1"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("Directions.up"), std::string::npos);
    const auto badSeed = RunTool({"sequence", "--provider", "Directions.Up", "--seed", "one"});
    EXPECT_EQ(badSeed.exitCode, 2);
    EXPECT_NE(badSeed.err.find("one"), std::string::npos);
}
