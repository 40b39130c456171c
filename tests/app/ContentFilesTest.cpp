// Content the game cannot use fails the content check, the problem naming the file it is in: each row
// breaks one file of a copy of the shipped content.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace
{
// Changes the first record of the file that _pick accepts.
std::function<void(const std::filesystem::path&)> EditRecord(const char* _file,
                                                             std::function<bool(const nlohmann::json&)> _pick,
                                                             std::function<void(nlohmann::json&)> _change)
{
    // Captures by copy because the returned function runs long after EditRecord has returned;
    // references to its parameters would dangle by then. The file name is copied only as a
    // pointer, so callers must pass text that lives on, such as a literal.
    return [=](const std::filesystem::path& _content)
    {
        const std::filesystem::path file = _content / "resources" / "Definitions" / _file;
        nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
        for (nlohmann::json& record : records)
            if (_pick(record))
            {
                _change(record);
                // Stops at the first match, so one record changes even if a later one would be
                // accepted too. If none matches, the file is written back with its records
                // unchanged and the row fails on the missing report.
                break;
            }
        ZtTest::WriteFile(file, records.dump());
    };
}

bool Named(const nlohmann::json& _record, const char* _name)
{
    // A record without a name reads as an empty string, so it simply does not match instead of
    // throwing.
    return _record.value("name", "") == _name;
}

const auto FIRST_LEVEL = [](const nlohmann::json& _record) { return Named(_record, "WorldBasics-1"); };
} // namespace

TEST(ContentFiles, WhatTheGameCannotUseIsAProblemNamingItsFile)
{
    struct Row
    {
        const char* broken;
        std::function<void(const std::filesystem::path&)> breakIt;
        // Searched for as a part of the output. Some rows end before the parser's or compiler's
        // own words, which may differ between libraries and drivers.
        std::string expected; // a line of the report
    };
    // The two wrong room counts lie on either side of the allowed 1 to 10000. Two billion still
    // fits a signed 32-bit integer, whose largest value is 2147483647, so that row tests the range
    // and not an overflow.
    const Row rows[] = {
        {"a cut sprite list",
         [](const std::filesystem::path& _content)
         {
             const std::filesystem::path list = _content / "sprites" / "sprites.json";
             const std::string text = ZtTest::ReadFile(list);
             // Half of the text leaves the outermost JSON bracket unclosed, so the list cannot be
             // parsed at all.
             ZtTest::WriteFile(list, text.substr(0, text.size() / 2));
         },
         "sprites/sprites.json: "},
        {"a shader that does not compile",
         [](const std::filesystem::path& _content)
         {
             const std::filesystem::path shader = _content / "shaders" / "Halo.frag";
             std::string text = ZtTest::ReadFile(shader);
             // "void main" is 9 characters long; the parentheses after it stay, giving "void
             // main(int broken;()", which is not valid GLSL. If the shader had no such text,
             // replace would throw and the test would fail.
             text.replace(text.find("void main"), 9, "void main(int broken;");
             ZtTest::WriteFile(shader, text);
         },
         "shaders/Halo.frag: a shader did not compile: "},
        {"a record of a class nobody knows, which nothing loads",
         [](const std::filesystem::path& _content)
         {
             const std::filesystem::path file = _content / "resources" / "Definitions" / "Worlds.json";
             nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
             // The class name is misspelt on purpose and the expected report repeats it letter for
             // letter. The record is appended, so the real worlds before it stay as they were.
             records.push_back(
                 {{"class", "WorldDefinitoin"}, {"name", "Stray"}, {"fields", nlohmann::json::object()}});
             ZtTest::WriteFile(file, records.dump());
         },
         "Definitions/Worlds.json: Stray: a record of the class WorldDefinitoin, which the game does not "
         "know; "
         "it is never loaded\n"},
        {"a level without a room count",
         EditRecord("ClassicLevels.json", FIRST_LEVEL,
                    [](nlohmann::json& _record) { _record["fields"].erase("roomCount"); }),
         "Definitions/ClassicLevels.json: WorldBasics-1: a level without \"roomCount\"\n"},
        {"a level without star thresholds",
         EditRecord("ClassicLevels.json", FIRST_LEVEL,
                    [](nlohmann::json& _record) { _record["fields"].erase("starThresholds"); }),
         "Definitions/ClassicLevels.json: WorldBasics-1: a level without \"starThresholds\"\n"},
        {"a level of two billion rooms",
         EditRecord("ClassicLevels.json", FIRST_LEVEL,
                    [](nlohmann::json& _record) { _record["fields"]["roomCount"] = 2000000000; }),
         "Definitions/ClassicLevels.json: WorldBasics-1: \"roomCount\" 2000000000 is not 1 to 10000\n"},
        {"a level of no rooms",
         EditRecord("ClassicLevels.json", FIRST_LEVEL,
                    [](nlohmann::json& _record) { _record["fields"]["roomCount"] = 0; }),
         "Definitions/ClassicLevels.json: WorldBasics-1: \"roomCount\" 0 is not 1 to 10000\n"},
        {"a world record without fields",
         EditRecord(
             "Worlds.json", [](const nlohmann::json& _record) { return Named(_record, "WorldBasics"); },
             [](nlohmann::json& _record) { _record.erase("fields"); }),
         "Definitions/Worlds.json: WorldBasics: a WorldDefinition record without \"fields\": every value "
         "would be its default\n"},
    };
    for (const Row& row : rows)
    {
        // A fresh copy for each row, removed with the object, keeps one row's damage out of the
        // next and out of the shipped content.
        const ZtTest::TempDir copy;
        std::filesystem::copy(ZtTest::ContentDir() / "resources", copy.Path() / "resources",
                              std::filesystem::copy_options::recursive);
        for (const char* folder : {"sprites", "shaders", "models"})
            std::filesystem::copy(ZtTest::ContentDir() / folder, copy.Path() / folder,
                                  std::filesystem::copy_options::recursive);
        row.breakIt(copy.Path());
        const auto result =
            ZtTest::RunTool({"content", "--check", "--seeds", "1", "--content", copy.Path().string()});
        // These are expectations, not assertions, so a failing row does not keep the later ones
        // from running. The exit code alone would not show which problem was found; the text below
        // does.
        EXPECT_EQ(result.exitCode, 1) << row.broken << "\n" << result.out;
        EXPECT_NE(result.out.find(row.expected), std::string::npos)
            << row.broken << ": " << row.expected << "\nin\n"
            << result.out;
    }
}
