/*
 * Runs the command line tool against a small local web server and against fixture content, and
 * compares exit code, standard output and error text with fixed expectations. The probe cases
 * depend on set-up order: the server must be started before its addresses are used, and the time
 * zone set before the tool prints a date. The daily cases need neither, because their date is
 * passed in as an argument.
 */
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using ZtTest::RunTool;

TEST(ProbeTool, PrintsWhetherTheAddressAnswersAndItsDate)
{
    ZtTest::LoopbackServer server;
    server.Server().Get("/", [](const httplib::Request&, httplib::Response& _response)
                        { _response.set_header("Date", "Mon, 03 Mar 2025 22:30:00 GMT"); });
    server.Server().Get("/undated", [](const httplib::Request&, httplib::Response&) {});
    ASSERT_TRUE(server.Start());
    // POSIX zone strings count west as positive, so -3 means three hours ahead of GMT. The
    // header's 22:30 on 3 March therefore prints as 01:30 on 4 March, which proves both the
    // conversion and the day change.
    const ZtTest::ScopedEnvironment zone("TZ", "<+03>-3");
    const int closedPort = ZtTest::ClosedLoopbackPort();

    struct Case
    {
        std::string url;
        std::string out;
    };
    const Case cases[] = {
        {server.Url("/"), "reachable 2025-03-04 01:30:00\n"},
        {server.Url("/undated"), "reachable (no date)\n"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "unreachable\n"},
    };
    for (const Case& c : cases)
    {
        // An address that does not answer still exits with 0: the answer is in the text, and code
        // 2 is kept for bad arguments.
        const auto result = RunTool({"probe", "--url", c.url, "--timeout", "1"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out) << c.url;
    }
}

TEST(ProbeTool, RefusesMissingAddressAndBadTimeOut)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"probe"},
          {"probe", "--url", "http://127.0.0.1:1/", "--timeout", "soon"},
          {"probe", "--url", "http://127.0.0.1:1/", "--timeout", "0"}})
    {
        const auto result = RunTool(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_FALSE(result.err.empty());
    }
}

TEST(DailyTool, TheSameDatePrintsTheSameLevels)
{
    const std::string content = (ZtTest::FixturesDir() / "daily").string();
    const auto first = RunTool({"daily", "--date", "2025-03-03", "--content", content});
    const auto second = RunTool({"daily", "--date", "2025-03-03", "--content", content});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("Daily1-20250303 daily seed 20250303 "), std::string::npos) << first.out;
    // The weekly seed is the date of the week's Monday with a 0 appended, so Sunday 9 March still
    // gives 202503030.
    EXPECT_NE(first.out.find("Weekly1-20250303 weekly seed 202503030 "), std::string::npos) << first.out;
    const auto sunday = RunTool({"daily", "--date", "2025-03-09", "--content", content});
    EXPECT_NE(sunday.out.find("Weekly1-20250303 weekly seed 202503030 "), std::string::npos) << sunday.out;
    // Months and days need two digits, and a well-formed date must also exist: 30 February is
    // refused like the empty string.
    for (const char* date : {"2025-3-3", "2025-02-30", "03/03/2025", ""})
    {
        const auto refused = RunTool({"daily", "--date", date, "--content", content});
        EXPECT_EQ(refused.exitCode, 2) << date;
    }
}
