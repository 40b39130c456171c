// The tagged logger's queue, stamps and filter, and the log spy's de-duplicated history.
#include "tests/support/TestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/devtools/Logger/LogR.h"
#include "game/devtools/Logger/LogRSettings.h"
#include "game/devtools/Logger/VevOza.h"
#include "game/devtools/Logger/VevOzaSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using namespace Brindell::DebugTools;

namespace
{
// LogR and Engine::Time keep static state, so both are reset before and after each test, and a
// test may set the clock or log without tidying up.
class TaggedLogger : public ::testing::Test
{
  protected:
    TaggedLogger()
    {
        Engine::Time::Reset();
        LogR::Reset();
    }
    ~TaggedLogger() override
    {
        // The content folder goes back before LogR is reset, so that nothing set up afterwards
        // reads the temporary folder. That folder is a member and is destroyed only after this
        // body has run.
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
        LogR::Reset();
        Engine::Time::Reset();
    }

    // Points the shipped-files folder at a folder holding this configuration.
    void UseConfig(const std::string& _json)
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before LogR can read it. A second call in one test overwrites the first configuration.
        std::ofstream(m_folder.Path() / "logRConfig.json") << _json;
        Engine::Resources::SetContentDirectory(m_folder.Path());
        LogR::Reset();
    }

    ZtTest::TempDir m_folder;
};

class LogSpy : public ::testing::Test
{
  protected:
    LogSpy()
    {
        // The settings are shared by all tests and one of them turns the spy off, so the values
        // are forgotten on both sides of each test.
        VevOzaSettings::ForgetValues();
        VevOza::Clear();
    }
    ~LogSpy() override
    {
        // Stopping comes before clearing, so no message logged in between can enter the emptied
        // history. It also runs after tests that never started the spy or have already stopped it,
        // so Stop has to allow for both.
        VevOza::Stop();
        VevOza::Clear();
        VevOzaSettings::ForgetValues();
    }
};
} // namespace

TEST_F(TaggedLogger, TheQueueKeepsTheNewestCacheSizeMessages)
{
    ASSERT_EQ(LogRSettings::Values().cacheSize, 1024);
    // Messages 0 to 1024 are one more than the 1024 places, so exactly the oldest, number 0, drops
    // out.
    for (int i = 0; i < 1025; ++i)
        LogR::L(LogType::Log, "message " + std::to_string(i), false, {});
    ASSERT_EQ(LogR::Logs().size(), 1024u);
    EXPECT_EQ(LogR::Logs().front().message, "message 1");
    EXPECT_EQ(LogR::Logs().back().message, "message 1024");
}

TEST_F(TaggedLogger, LinesCarryTheTimeToOneDecimalAndTheFrameOrFixedStep)
{
    struct Case
    {
        double time;
        double fixedTime;
        bool fixed;
        const char* expected;
    };
    // 12.04 rounds to 12.0 and loses its zero decimal; 12.25 is a tie and goes to the even digit,
    // 12.2. In the fixed row the number is the step, 1.0 / 0.02 = 50, in place of frame 301, while
    // the time shown is still the 3.5 of the ordinary clock.
    const Case cases[] = {
        {12.04, 0.0, false, "12s #301 - hello"},
        {12.25, 0.0, false, "12.2s #301 - hello"},
        {0.0, 0.0, false, "0s #301 - hello"},
        {3.5, 1.0, true, "3.5s #50 - hello"},
    };
    for (const Case& row : cases)
    {
        Engine::Time::time = row.time;
        Engine::Time::frameCount = 301;
        Engine::Time::fixedDeltaTime = 0.02f;
        Engine::Time::fixedTime = row.fixedTime;
        // A new capture for each row, so that one entry means this row's line alone. The line has
        // no tag, so the filter cannot hold it back.
        Engine::LogCapture log;
        LogR::L(LogType::Warning, "hello", row.fixed, {});
        ASSERT_EQ(log.Entries().size(), 1u) << row.expected;
        EXPECT_EQ(log.Entries()[0].text, row.expected);
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
    }
}

TEST_F(TaggedLogger, OnlyTaggedLogLinesAreHeldBackByTheFilter)
{
    struct Case
    {
        const char* config; // null: no configuration file
        LogType type;
        LogR::Tags tags;
        bool printed;
    };
    // A missing file, an empty filter and unreadable JSON come to the same: tagged Log lines stay
    // unprinted. Warnings and errors pass whatever their tag.
    const Case cases[] = {
        {nullptr, LogType::Log, {}, true},
        {nullptr, LogType::Log, {"ui"}, false},
        {nullptr, LogType::Warning, {"ui"}, true},
        {R"({"filter": ""})", LogType::Log, {"ui"}, false},
        {R"({"filter": "ui"})", LogType::Log, {"ui"}, true},
        {R"({"filter": "ui"})", LogType::Log, {"audio"}, false},
        {R"({"filter": "ui"})", LogType::Error, {"audio"}, true},
        {"{broken", LogType::Log, {"ui"}, false},
    };
    for (const Case& row : cases)
    {
        if (row.config != nullptr)
            UseConfig(row.config);
        else
        {
            // This folder is never created, so no configuration is found there, even if another
            // row has written one to the parent.
            Engine::Resources::SetContentDirectory(m_folder.Path() / "none");
            LogR::Reset();
        }
        int announced = 0;
        const auto subscription =
            LogR::OnMessageLogged().Subscribe([&](const LoggedMessage&) { ++announced; });
        Engine::LogCapture log;
        LogR::L(row.type, "text", false, row.tags);
        // The handler holds a reference to this row's counter, so it must go before the counter
        // leaves scope.
        LogR::OnMessageLogged().Unsubscribe(subscription);
        EXPECT_EQ(log.Contains(" - text"), row.printed) << (row.config ? row.config : "no file");
        // The filter only governs printing: listeners hear of a message once even when its line is
        // held back.
        EXPECT_EQ(announced, 1);
    }
}

TEST_F(TaggedLogger, TheConfigurationReadsItsKeysOverTheDefaults)
{
    // The unknown key "other" does no harm, the absent filter stays null rather than empty, and of
    // the two "ui" entries the later one, with 9 ticks, is kept.
    const LogRConfig config = LogRConfig::LoadFromString(
        R"({"version": "1.0", "useInBuilds": true, "other": 3,
            "tags": [{"tag": "ui", "dateTimeTicks": 5}, {"tag": "ui", "dateTimeTicks": 9}, {"tag": "audio"}]})");
    EXPECT_TRUE(config.UseInBuilds());
    EXPECT_EQ(config.Filter(), nullptr);
    ASSERT_EQ(config.EncounteredTags().size(), 2u);
    EXPECT_EQ(config.EncounteredTags().at("ui").dateTimeTicks, 9);

    const LogRConfig none = LogRConfig::LoadFromString(std::nullopt);
    EXPECT_FALSE(none.UseInBuilds());
    EXPECT_TRUE(none.EncounteredTags().empty());
}

TEST_F(LogSpy, RepeatsAreCountedButListedAtMostUpToTheBound)
{
    Engine::Time::frameCount = 7;
    for (int i = 0; i < 200; ++i)
        VevOza::HandleLog("same", "at line 3", LogType::Warning);
    VevOza::HandleLog("same", "at line 4", LogType::Warning);
    VevOza::HandleLog("other", "", LogType::Error);

    const auto items = VevOza::MetaDataByLogId();
    // Ids follow first appearance: 0 and 1 are the two warnings, 2 is the error. typeIndex counts
    // unique messages within their own type from 1, hence 2 for the second warning but 1 for the
    // error.
    ASSERT_EQ(items.size(), 3u) << "a different stack trace is a different message";
    EXPECT_EQ(items.at(0).sameMessageCount, 200);
    EXPECT_EQ(items.at(1).typeIndex, 2);
    EXPECT_EQ(items.at(2).typeIndex, 1);
    EXPECT_EQ(VevOza::LogHistory().size(), 149u + 1u + 1u);

    const std::string report = VevOza::LogHistoryToString();
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the report opens with the instructions.
    EXPECT_EQ(report.rfind(VevOza::LOG_INSTRUCTIONS, 0), 0u);
    EXPECT_NE(report.find("Found 2 unique WARNING\nFound 1 unique ERROR\n"), std::string::npos);
    EXPECT_NE(report.find("WARNING#1 [f7, 0ms, 1/200]\n \tsame at line 3\n"), std::string::npos);
    EXPECT_NE(report.find("WARNING#1 [f7, 0ms, 2/200]\n"), std::string::npos);
    // The search begins at the second occurrence, past the one that has the text. It relies on the
    // check before it: if "2/200" were absent, this search would find nothing either and pass.
    EXPECT_EQ(report.find("same at line 3", report.find("2/200")), std::string::npos)
        << "only the first occurrence carries the text";
    EXPECT_NE(report.find("ERROR#1 [f7, 0ms, 1/1]\n \tother \n"), std::string::npos);
}

TEST_F(LogSpy, ItListensToTheEngineLogAndMarksOtherThreads)
{
    VevOza::Start();
    // A second start must not listen twice, or each message would be recorded double and the
    // history would hold four entries.
    VevOza::Start();
    Engine::Log::Warning("line one\nline two");
    // Joining at once makes sure the worker's message is in before the spy stops.
    std::thread([] { Engine::Log::Error("from a worker"); }).join();
    VevOza::Stop();
    Engine::Log::Warning("after the stop");

    const auto ids = VevOza::LogIdByFullMessage();
    ASSERT_EQ(ids.size(), 2u);
    // Further lines of a message are indented on a new line, and the empty stack trace still
    // leaves its separating space at the end.
    EXPECT_EQ(ids.count("line one\r\n\tline two "), 1u);
    const auto history = VevOza::LogHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_GE(history[0].frame, 0);
    // Off the main thread neither the frame nor the time is taken; -1 stands for both.
    EXPECT_EQ(history[1].frame, -1);
    EXPECT_EQ(history[1].time, -1.0f);
}

TEST_F(LogSpy, ADisabledSpyRecordsNothing)
{
    VevOzaSettings::Values().enableVevOza = false;
    VevOza::HandleLog("message", "", LogType::Log);
    EXPECT_EQ(VevOza::LogHistoryToString(), "VevOza is Disabled.");
    EXPECT_TRUE(VevOza::MetaDataByLogId().empty());
}
