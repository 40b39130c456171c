/*
 * Runs the tool's content check on the shipped content, on fixtures and on deliberately damaged
 * copies, and looks for the reports each should give. The damaged cases follow one path: copy the
 * content to a temporary folder, edit its JSON, run the check on the copy, then search the output.
 * Exit code 0 means no problems, 1 that some were found and 2 that the arguments were refused.
 * Expected lines are searched for as parts of the output, so their order is not tested.
 */
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

using ZtTest::RunTool;

TEST(ContentTool, TheShippedContentPassesEveryCheck)
{
    const auto result = RunTool({"content", "--check", "--content", ZtTest::ContentDir().string()});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // Single problems can begin with "content: " too, so the last occurrence is taken, which is
    // the summary. With no occurrence at all substr throws and the test fails.
    const std::string summary = result.out.substr(result.out.rfind("content: "));
    // A match at position 0 means the summary starts with this text. The semicolon closes the
    // phrase, and starting at the beginning keeps "10 problems" from passing as "0 problems".
    EXPECT_EQ(summary.rfind("content: 0 problems;", 0), 0u) << summary;
    // These figures describe the shipped content itself: adding a provider, a modifier class, a
    // world, a track or a language means changing them here. "188/188" also requires that no
    // provider is left unused.
    for (const char* count : {"providers used 188/188", "modifier classes used 12/12", "classic worlds 12",
                              "_tracks 4,", "dated levels 2 for ", "glossary languages 23"})
        EXPECT_NE(summary.find(count), std::string::npos) << count << " in " << summary;
}

TEST(ContentTool, ReportsEachBrokenReferenceWithItsRecordAndFails)
{
    const auto result = RunTool({"content", "--check", "--seeds", "5", "--content",
                                 (ZtTest::FixturesDir() / "content-broken").string()});
    EXPECT_EQ(result.exitCode, 1);
    const std::vector<std::string> expectedLines = {
        "nowhere: unknown provider Directions.Nowhere\n",
        "Triple-1: no sequence of one room in the mix: a run may be unable to finish\n",
        "Absent-1: start sequence absent is not in _sequences\n",
        "Triple-1: draws the test or showcase rooms ScreenshotsSequences.ScreenshotConcept (through "
        "showcase)\n",
        "Absent-1: modifier NoSuchTwist is not in _level_modifiers\n",
        "Good-1: unlocks the unknown level Ghost-1\n",
        "Untagged-1: missing the tag gameId\n",
        "Untagged-1: no FR translation for levels.level.Untagged-1.title\n",
        "content: Directions.Left: provider used by no sequence definition\n",
        // Pictures: one named by the settings that is not drawn, one that cannot be read, one without 2x.
        "sprites: the settings' sprite twist names the sprite no_such_sprite: no_such_sprite.png is missing; "
        "no_such_sprite@2x.png is missing\n",
        "sprites: the game's code names the sprite liar_mark: liar_mark.png cannot be read; liar_mark@2x.png "
        "is "
        "missing\n",
        "sprites: the game's code names the sprite star: star@2x.png is missing\n",
        "sprites: the settings' sprite table has no warning\n",
    };
    for (const std::string& line : expectedLines)
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    // Good-1 has one problem, the unknown level it unlocks. This makes sure that the checks whose
    // reports begin with "no", such as the missing translation of Untagged-1, do not fire for it.
    EXPECT_EQ(result.out.find("Good-1: no "), std::string::npos) << result.out;
    // The counts show that the broken records were still read and counted, not dropped.
    EXPECT_NE(result.out.find("_levels 4, _sequences 4"), std::string::npos) << result.out;
}

// Daily and weekly levels are checked for what every date can draw, and the given date's are generated.
TEST(ContentTool, ChecksWhatDailyLevelsDrawAndGeneratesTheGivenDatesLevels)
{
    // The date is fixed so that the reports do not depend on the day the test runs. It returns in
    // the names of the generated levels: 2025-03-03 gives DailyBroken-20250303.
    const auto result = RunTool({"content", "--check", "--seeds", "2", "--date", "2025-03-03", "--content",
                                 (ZtTest::FixturesDir() / "daily").string()});
    EXPECT_EQ(result.exitCode, 1);
    const std::vector<std::string> expectedLines = {
        // Its worlds reach the classic track's fourth and last world, past which as far as possible borrows.
        "Daily1: as far as possible would borrow past the classic track's last world\n",
        "DailyBroken: has no difficulty to draw\n",
        "DailyBroken: modifier pool 0: has no quantity to draw\n",
        "DailyBroken: modifier pool 1: has no quantity to draw\n",
        "DailyBroken: modifier pool 2: draws 3 modifiers from 1\n",
        "DailyBroken: DailyBroken-20250303: A difficulty must be picked\n",
        "Weekly1: Weekly1-20250303: seed 0: ",
    };
    for (const std::string& line : expectedLines)
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    // The weekly level has a problem of its own in the list above, so only the survival report is
    // ruled out for it, not every line with its name.
    EXPECT_EQ(result.out.find("Weekly1: survival"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("dated levels 3 for 2025-03-03;"), std::string::npos) << result.out;
}

TEST(ContentTool, RefusesABadSeedCountAndAMissingMode)
{
    // The first element spells out its type because the type of the list is deduced from it; bare
    // braces alone give the compiler nothing to deduce from. The rows cover a missing mode, a seed
    // count that is no number or is negative, options without their value, a day that February
    // 2025 does not have and a date in the wrong form.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"content"},
                                                      {"content", "--check", "--seeds", "many"},
                                                      {"content", "--check", "--seeds", "-1"},
                                                      {"content", "--check", "--content"},
                                                      {"content", "--check", "--date", "2025-02-30"},
                                                      {"content", "--check", "--date", "3 March"},
                                                      {"content", "--check", "--date"}})
    {
        const auto result = RunTool(arguments);
        // Code 2 sets a wrong call apart from content with problems, which gives 1. The last
        // argument is printed on failure because it tells the rows apart.
        EXPECT_EQ(result.exitCode, 2) << arguments.back();
        EXPECT_FALSE(result.err.empty()) << arguments.back();
    }
}

// A number no double can hold stops the reading of its file, never the program: the file and the line
// are named and the check goes on with the rest.
TEST(ContentTool, ANumberBeyondEveryDoubleIsReportedWithItsFileAndLineAndNothingAborts)
{
    ZtTest::TempDir folder;
    std::filesystem::copy(ZtTest::ContentDir(), folder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path pack = folder.Path() / "resources/LanguagePacks/FR-Main_TranslationPack.json";
    std::string text = ZtTest::ReadFile(pack);
    // Without this position the replacement below would have nothing to work on, so the test stops
    // at once if the key is gone or spaced differently.
    const std::size_t language = text.find("\"masterLanguage\": ");
    ASSERT_NE(language, std::string::npos);
    // The length covers the key and one digit of its value. The new text is well-formed JSON, but
    // 22e52222 is far above the largest double, about 1.8e308, so the reading fails on the
    // number's size and not on its syntax.
    text.replace(language, std::string_view("\"masterLanguage\": 1").size(), "\"masterLanguage\": 22e52222");
    ZtTest::WriteFile(pack, text);
    const std::string line = std::to_string(1 + std::count(text.begin(), text.begin() + language, '\n'));

    const auto result = RunTool({"content", "--check", "--seeds", "1", "--content", folder.Path().string()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The reading failure goes to standard error, unlike the problems that the other tests look
    // for in standard output.
    EXPECT_NE(result.err.find("FR-Main_TranslationPack.json:" + line + ":"), std::string::npos) << result.err;
    // These are words from the JSON library's own message, which show that the cause was the
    // number and not some other damage to the file.
    EXPECT_NE(result.err.find("number overflow"), std::string::npos) << result.err;
}

// A lesson teaches the word the cube shows: a bold word the cube never writes, or a taught word left out,
// is reported with the world and the language.
TEST(ContentTool, HoldsEveryLessonsBoldWordsToTheWordsOnTheCube)
{
    const ZtTest::TempDir copy;
    std::filesystem::copy(ZtTest::ContentDir(), copy.Path(), std::filesystem::copy_options::recursive);
    // Replaces the first occurrence only. A failed assertion inside the lambda leaves just the
    // lambda: the test is marked as failed but goes on with the remaining edits.
    const auto edit = [&](const char* _pack, const std::string& _from, const std::string& _to)
    {
        const std::filesystem::path path = copy.Path() / "resources" / "LanguagePacks" / _pack;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(_from);
        ASSERT_NE(at, std::string::npos) << _from;
        text.replace(at, _from.size(), _to);
        // The unnamed stream is closed at the end of this statement, so the new text is on disk
        // before the check is started.
        std::ofstream(path) << text;
    };
    // One edit gives two reports: the new word is none of the cube's, and the cube's own word is
    // no longer in bold.
    edit("JA-Content_TranslationPack.json", "<b>以外</b>", "<b>ではない</b>");
    // Only the bold marks go; the word itself stays in the lesson. The report writes it "then", as
    // the cube does, although the lesson has a capital letter.
    edit("EN-Content_TranslationPack.json", "<b>Then</b>", "Then");
    edit("EN-Main_TranslationPack.json", "<b>up</b>", "<b>upward</b>");
    edit("DE-Content_TranslationPack.json", "<b>Stempel</b>", "Stempel");
    // Zero is a valid seed count, while -1 is refused as a wrong call.
    const auto result = RunTool({"content", "--check", "--seeds", "0", "--content", copy.Path().string()});
    EXPECT_EQ(result.exitCode, 1);
    for (const std::string& line :
         {std::string("WorldNot: JA lesson teaches \"ではない\", which no rule on the cube writes\n"),
          std::string("WorldNot: JA lesson does not teach the cube's word \"以外\" in bold\n"),
          std::string("WorldThen: EN lesson does not teach the cube's word \"then\" in bold\n"),
          std::string("EN game.firstRoom.text teaches \"upward\", which no rule on the cube writes\n"),
          // A lie shows on the cube as a stamp, never as a word: its lesson names the stamp.
          std::string("WorldLiar: DE lesson does not teach the cube's word \"Stempel\" in bold\n")})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    // The exact total catches what the searches above cannot: an extra report, caused by these
    // edits or by anything else in the content, fails here.
    EXPECT_NE(result.out.find("content: 6 problems;"), std::string::npos) << result.out;
}

// The classic curve is held to what its rooms show: a level made of one rule, a level of waits and a world
// that opens longer than the one before it are each refused with the level and the figure.
TEST(ContentTool, HoldsTheClassicCurveToTheRoomsItsLevelsGenerate)
{
    const ZtTest::TempDir copy;
    std::filesystem::copy(ZtTest::ContentDir(), copy.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = copy.Path() / "resources" / "Definitions" / "ClassicLevels.json";
    nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
    // A copy of the third level's fields, taken in a pass of its own before any edit, so the twin
    // made below does not depend on the order of the records.
    nlohmann::json third;
    // Reading a missing key through a const record is undefined in this library, so each record
    // has to have a name.
    for (const nlohmann::json& record : records)
        if (record["name"] == "WorldBasics-3")
            third = record["fields"];
    for (nlohmann::json& record : records)
    {
        // A reference into the record, so the changes below land in the list that is written back.
        nlohmann::json& fields = record["fields"];
        // Leaves the level one random sequence. With nothing else to draw, its weight does not
        // matter, and the reports can name round figures such as 100 % or 0 %.
        const auto only = [&](const char* _sequence) {
            fields["randomSequences"] = nlohmann::json::array({{{"sequenceId", _sequence}, {"weight", 1.0}}});
        };
        // Each branch breaks one rule of the curve in a different level. WorldImpossible-5 and
        // WorldImpossible-6 form a pair: the first loses the rooms of its world's concept, the
        // second is filled with waits that are not its own.
        if (record["name"] == "WorldNot-2")
            only("Directions.NotUp");
        else if (record["name"] == "WorldNothing-5")
            only("Nothing.Nothing_");
        else if (record["name"] == "WorldColors-1")
            fields["roomCount"] = 40;
        else if (record["name"] == "WorldImpossible-5")
            only("Directions.Up");
        else if (record["name"] == "WorldImpossible-6")
            only("Nothing.Nothing_");
        else if (record["name"] == "WorldLogic-6")
            only("Mix.colors.Normal");
        else if (record["name"] == "WorldBasics-4")
            for (const char* twin : {"randomSequences", "modifiers", "overriddenModifierParameters"})
            {
                // A key the third level lacks is removed here too; left in place, it would still
                // set the two levels apart. Fields outside these three keep their values, so the
                // levels may differ in length and still count as the same.
                if (third.contains(twin))
                    fields[twin] = third[twin];
                else
                    fields.erase(twin);
            }
    }
    ZtTest::WriteFile(file, records.dump());
    // The shares are measured on generated rooms, so the seeds decide how many rooms they rest on.
    const auto result = RunTool({"content", "--check", "--seeds", "30", "--content", copy.Path().string()});
    EXPECT_EQ(result.exitCode, 1);
    // Several lines end just before a limit or a neighbour's length, so those figures can be tuned
    // in the content or the tool without a change here.
    for (const std::string& line :
         {std::string("WorldNot-2: the rule \"not up\" is 100 % of its rooms, at most "),
          std::string("WorldNothing-5: waits are 100 % of its rooms, at most 25 % wanted\n"),
          std::string(
              "WorldColors-1: a world's first level must be shorter than the last level before it (40 "
              "rooms, WorldNot-9 has "),
          // The impossible world asks half of every level, every world 40 % of its later levels; the
          // impossible rooms are no waits to count against it, other waits are.
          std::string("WorldImpossible-5: its world's concept (impossible) is in 0 % of its rooms, at least "
                      "50 % wanted\n"),
          std::string("WorldImpossible-6: waits besides its own rooms are 100 % of its rooms, at most 25 %"),
          std::string(
              "WorldLogic-6: its world's concept (andOr) is in 0 % of its rooms, at least 40 % wanted\n"),
          std::string(
              "WorldBasics-4: plays as WorldBasics-3 does, the same twists and rooms, only in another "
              "length")})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
}

// A year of daily levels is held to new twists each day and a third star a person can reach: a daily
// that can draw only as far as possible with memory asks a room a second, one that draws only survival
// asks 120 rooms of a timer that speeds up below a person's pace; both come every day, named with their
// first failing date.
TEST(ContentTool, HoldsAYearOfDailyLevelsToChangingTwistsAndAReachableThirdStar)
{
    struct Case
    {
        // Each name becomes a pool of its own, so all the names of a case are drawn together on
        // every day.
        std::vector<std::string> pools;
        std::vector<std::string> lines;
    };
    // The streak is reported on its third day: the check starts on 2025-03-03, so the 3rd, 4th and
    // 5th of March share their twists and the 5th is named. The third star already fails on the
    // first day. In the survival case the figure asked for is cut after its first digit, while the
    // 1.30 a good player needs is fixed.
    const std::vector<Case> cases{
        {{"asFarAsPossible", "memory"},
         {"Daily1: Daily1-20250305: the twists asFarAsPossible,memory come 3 days running\n",
          "Daily1: Daily1-20250303: the third star asks "}},
        {{"survival"},
         {"Daily1: Daily1-20250305: the twists survival come 3 days running\n",
          "Daily1: Daily1-20250303: the third star asks 1", ", a good player needs 1.30\n"}},
    };
    for (const Case& test : cases)
    {
        const ZtTest::TempDir copy;
        std::filesystem::copy(ZtTest::ContentDir(), copy.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = copy.Path() / "resources" / "Definitions" / "OtherLevels.json";
        nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
        for (nlohmann::json& record : records)
            if (record["name"] == "Daily1")
            {
                // Replaces all the pools of Daily1. Each new pool draws exactly one modifier from
                // a list of one, which leaves no choice to the date: the cases end up with the
                // same twists day after day.
                nlohmann::json pools = nlohmann::json::array();
                for (const std::string& modifier : test.pools)
                    pools.push_back({{"weightedPickQuantities",
                                      nlohmann::json::array({{{"pickQuantity", 1}, {"Weight", 1.0}}})},
                                     {"modifiers",
                                      nlohmann::json::array({{{"modifierId", modifier}, {"Weight", 1.0}}})}});
                // Only the pools change, so the level's other settings still come from the shipped
                // content.
                record["fields"]["modifierPools"] = pools;
            }
        ZtTest::WriteFile(file, records.dump());
        const auto result = RunTool({"content", "--check", "--seeds", "0", "--date", "2025-03-03",
                                     "--content", copy.Path().string()});
        EXPECT_EQ(result.exitCode, 1) << test.pools.front();
        for (const std::string& line : test.lines)
            EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
        // The weekly level was not edited, so a dated report about it would mean that the check
        // also complains about sound content.
        EXPECT_EQ(result.out.find("Weekly1: Weekly1-"), std::string::npos) << result.out;
    }
}

// The challenge and extra levels keep to the curve's share of waits, and no level of theirs is another
// one of its world with only another length.
TEST(ContentTool, HoldsTheChallengeAndExtraLevelsToFewWaitsAndStepsOfTheirOwn)
{
    const ZtTest::TempDir copy;
    std::filesystem::copy(ZtTest::ContentDir(), copy.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = copy.Path() / "resources" / "Definitions" / "OtherLevels.json";
    nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
    // The return type is written out because a lambda would otherwise return a copy, and the edits
    // would be lost. The reference stays valid as long as no record is added or removed, which
    // this test does not do.
    const auto find = [&](const char* _name) -> nlohmann::json&
    {
        for (nlohmann::json& record : records)
            if (record["name"] == _name)
                return record["fields"];
        // An unknown name ends the test with the name in the message, where a silent miss would
        // leave the content unedited and point to the wrong cause.
        throw std::runtime_error(std::string("no record ") + _name);
    };
    // The impossible mix outweighs the other five to one, 1.0 against 0.2, so most of the rooms
    // come from it without the level being made of a single sequence.
    find("WorldRush-4")["randomSequences"] =
        nlohmann::json::array({{{"sequenceId", "Mix.impossible.Easy"}, {"weight", 1.0}},
                               {{"sequenceId", "Mix.directions.Easy"}, {"weight", 0.2}}});
    // Reading a missing key this way adds it as null, so a key that WorldExtra-6 lacks ends up
    // null in both levels and they stay equal.
    for (const char* twin : {"randomSequences", "modifiers", "overriddenModifierParameters"})
        find("WorldExtra-7")[twin] = find("WorldExtra-6")[twin];
    ZtTest::WriteFile(file, records.dump());
    const auto result = RunTool({"content", "--check", "--seeds", "30", "--content", copy.Path().string()});
    EXPECT_EQ(result.exitCode, 1);
    for (const std::string& line :
         {std::string("WorldRush-4: waits are "),
          std::string("WorldExtra-7: plays as WorldExtra-6 does, the same twists and rooms, only in another "
                      "length")})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    // The neighbouring level was left alone and must not be reported, which shows that the check
    // judges each level by its own rooms.
    EXPECT_EQ(result.out.find("WorldRush-5: waits"), std::string::npos) << result.out;
}

// Only the classic track's first level is open at start; a level that nothing unlocks is reported.
TEST(ContentTool, RefusesALevelOpenAtStartAndOneThatNothingUnlocks)
{
    const ZtTest::TempDir copy;
    std::filesystem::copy(ZtTest::ContentDir(), copy.Path(), std::filesystem::copy_options::recursive);
    // Hands every record of the file to the callback, which picks its own by name. All other
    // records are written back with the same values.
    const auto edit = [&](const char* _file, const std::function<void(nlohmann::json&)>& _change)
    {
        const std::filesystem::path file = copy.Path() / "resources" / "Definitions" / _file;
        nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
        for (nlohmann::json& record : records)
            _change(record);
        ZtTest::WriteFile(file, records.dump());
    };
    edit("OtherLevels.json",
         [](nlohmann::json& _record)
         {
             if (_record["name"] == "WorldRush-1")
                 _record["fields"]["unlockedAtStart"] = true;
         });
    // An empty array, not a missing key: the level still has its list, but opens nothing. This
    // cuts the chain that leads to the extra world.
    edit("ClassicLevels.json",
         [](nlohmann::json& _record)
         {
             if (_record["name"] == "WorldRainbow-9")
                 _record["fields"]["unlockedLevelGameIds"] = nlohmann::json::array();
         });
    const auto result = RunTool({"content", "--check", "--seeds", "0", "--content", copy.Path().string()});
    EXPECT_EQ(result.exitCode, 1);
    // The second edit gives two of these reports, one for the level that cannot be reached and one
    // for its world.
    for (const std::string& line :
         {std::string("WorldRush-1: is open at start: only the classic track's first level is\n"),
          std::string("WorldExtra-1: no chain of unlocks from the first level opens it\n"),
          std::string("WorldExtra: no level opens its first level")})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
}
