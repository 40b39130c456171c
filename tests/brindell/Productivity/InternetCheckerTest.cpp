/*
 * Drives the internet check against a loopback server and reads back what its callback, its last
 * known status and its change event report. A test sets the addresses to probe, then a helper
 * starts the routine and steps it frame by frame until it ends. The checker keeps addresses,
 * time-out and status in static state, so the fixture sets them up before each of its tests and
 * puts them back afterwards. The date parsing tests call the parser directly and need no server.
 */
#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using Brindell::Productivity::InternetChecker;
using Brindell::Productivity::InternetCheckerRegion;
using Brindell::Productivity::InternetStatus;
using Engine::DateTime;

// 08:49:37 UTC on a Sunday. In the fixture's zone, three hours ahead, it reads 11:49:37 on the
// same day.
constexpr const char* RFC_DATE = "Sun, 06 Nov 1994 08:49:37 GMT";

// The called flag separates a callback that reported failure from one that never ran, since both
// leave reached false and date empty.
struct CheckResult
{
    bool called = false;
    bool reached = false;
    std::optional<DateTime> date;
};

// Runs one check the way the frame loop would: worker results drained, then the routines stage.
CheckResult RunCheck(InternetCheckerRegion _region = InternetCheckerRegion::Global)
{
    CheckResult result;
    // The callback writes into result by reference, which is sound because the routine is run to
    // its end, or given up, inside this function.
    Engine::Routine routine = InternetChecker::CheckInternetStatus(
        [&](bool _reached, std::optional<DateTime> _date)
        {
            result.called = true;
            result.reached = _reached;
            result.date = _date;
        },
        _region);
    // An invalid routine means there is nothing to step: with no network the callback has already
    // run inside the call above, so result is complete.
    if (!routine.IsValid())
        return result;
    Engine::RoutineScheduler scheduler;
    const Engine::RoutineHandle handle = scheduler.Start(std::move(routine));
    // The limit of 100 frames turns a routine that never ends into a failed expectation instead of
    // a hanging test.
    for (int frame = 0; frame < 100 && scheduler.IsRunning(handle); ++frame)
    {
        // The order matters: requests finish first, their results are then handed over on the main
        // thread, and only then does the routine advance and see them in the same frame.
        Engine::Http::WaitForAll();
        Engine::MainThreadQueue::Drain();
        scheduler.Advance();
    }
    return result;
}

class InternetCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        InternetChecker::ResetStatus();
        // Half of the 400 milliseconds that the /slow handler sleeps, so that host reliably times
        // out while the tests stay short.
        InternetChecker::SetTimeoutSeconds(0.2);
        server.Server().Get("/dated", [](const httplib::Request&, httplib::Response& _response)
                            { _response.set_header("Date", RFC_DATE); });
        // Carries its own Date header beside the 302, so a check that stops at the redirect still
        // has a date to report.
        server.Server().Get("/moved",
                            [](const httplib::Request&, httplib::Response& _response)
                            {
                                _response.set_header("Date", RFC_DATE);
                                _response.set_redirect("/dated", 302);
                            });
        server.Server().Get("/old-date", [](const httplib::Request&, httplib::Response& _response)
                            { _response.set_header("Date", "Sunday, 06-Nov-94 08:49:37 GMT"); });
        server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& _response)
                            { _response.status = 404; });
        server.Server().Get("/slow",
                            [](const httplib::Request&, httplib::Response& _response)
                            {
                                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                                _response.set_header("Date", RFC_DATE);
                            });
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override
    {
        // These settings are static and would otherwise leak into later tests, leaving them with
        // addresses of a server that has stopped and a shortened time-out.
        InternetChecker::SetDomainNames({});
        InternetChecker::SetTimeoutSeconds(InternetChecker::TIMEOUT);
        InternetChecker::ResetStatus();
        Engine::Device::ClearOverrides();
    }

    ZtTest::LoopbackServer server;
    // Every local-time answer of these tests is three hours ahead of UTC.
    ZtTest::ScopedEnvironment zone{"TZ", "<+03>-3"};
};

// The parser is strict by design of these cases: text that departs from the fixed form, even by
// one space or a lower-case month, gives no date rather than a best guess.
TEST(HttpDateParsing, OnlyTheFixedLengthFormWithAMatchingDayNameParses)
{
    struct Case
    {
        const char* header;
        std::optional<DateTime> expected;
    };
    // The day name is checked against the calendar as well as the spelling. 29 Feb 2025 does not
    // exist, and Sat is the day on which 1 March 2025 fell, so a parser that rolled the date over
    // would wrongly find a matching name. Hour 24 and minute 60 are likewise refused and not
    // carried over.
    const Case cases[] = {
        {RFC_DATE, DateTime{1994, 11, 6, 8, 49, 37}},
        {"Mon, 03 Mar 2025 23:59:59 GMT", DateTime{2025, 3, 3, 23, 59, 59}},
        {"Thu, 29 Feb 2024 00:00:00 GMT", DateTime{2024, 2, 29, 0, 0, 0}},
        {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
        {"Sun Nov  6 08:49:37 1994", std::nullopt},
        {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt}, // the 6th was a Sunday
        {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
        {"Sun, 06 nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
        {" Sun, 06 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
        {"Sat, 29 Feb 2025 10:00:00 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:60:37 GMT", std::nullopt},
        {"Sun, 06 Nov 19x4 08:49:37 GMT", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InternetChecker::ParseHttpDate(c.header), c.expected) << c.header;
}

TEST(HttpDateParsing, ServerDateIsGivenInTheDeviceZone)
{
    struct Case
    {
        const char* zone;
        DateTime expected;
    };
    // The last row crosses midnight: 08:49:37 less ten hours is 22:49:37 on 5 November, so the day
    // must change together with the hour.
    const Case cases[] = {
        {"UTC0", DateTime{1994, 11, 6, 8, 49, 37}},
        {"<+03>-3", DateTime{1994, 11, 6, 11, 49, 37}},
        {"<-10>10", DateTime{1994, 11, 5, 22, 49, 37}},
    };
    for (const Case& c : cases)
    {
        ZtTest::ScopedEnvironment zone("TZ", c.zone);
        EXPECT_EQ(InternetChecker::ParseServerDate(RFC_DATE), c.expected) << c.zone;
    }
}

TEST_F(InternetCheck, AnsweringHostGivesItsDateInLocalTime)
{
    InternetChecker::SetDomainNames({server.Url("/dated")});
    const CheckResult result = RunCheck();
    EXPECT_TRUE(result.called);
    EXPECT_TRUE(result.reached);
    EXPECT_EQ(result.date, (DateTime{1994, 11, 6, 11, 49, 37}));
    EXPECT_EQ(InternetChecker::LastKnownStatus(), InternetStatus::Reachable);
    EXPECT_TRUE(InternetChecker::IsReachable());
}

// A 302 answer is enough to prove the connection, unlike the 404 of /missing, which makes the
// check move on to the next address.
TEST_F(InternetCheck, RefusedRedirectCountsAsReachedAndKeepsItsDate)
{
    InternetChecker::SetDomainNames({server.Url("/moved")});
    const CheckResult result = RunCheck();
    EXPECT_TRUE(result.reached);
    EXPECT_EQ(result.date, (DateTime{1994, 11, 6, 11, 49, 37}));
}

// Reaching the host and reading its date are separate results. The callback gets true with no
// date, and the rejected header text goes to the log.
TEST_F(InternetCheck, UnreadableDateStillReachesButGivesNoDate)
{
    Engine::LogCapture log;
    InternetChecker::SetDomainNames({server.Url("/old-date")});
    const CheckResult result = RunCheck();
    EXPECT_TRUE(result.reached);
    EXPECT_EQ(result.date, std::nullopt);
    EXPECT_TRUE(log.Contains("Sunday, 06-Nov-94 08:49:37 GMT"));
}

TEST_F(InternetCheck, FailingHostsAreSkippedUntilOneAnswers)
{
    const ZtTest::ClosingServer closing;
    ASSERT_GT(closing.Port(), 0);
    const int closedPort = ZtTest::ClosedLoopbackPort();
    // The good address comes last, so getting its date shows that a closed port, a closing server,
    // a time-out, a 404 and a malformed address are each passed over without ending the check.
    InternetChecker::SetDomainNames({"http://127.0.0.1:" + std::to_string(closedPort) + "/", closing.Url(),
                                     server.Url("/slow"), server.Url("/missing"), "not an address",
                                     server.Url("/dated")});
    const CheckResult result = RunCheck();
    EXPECT_TRUE(result.reached);
    EXPECT_EQ(result.date, (DateTime{1994, 11, 6, 11, 49, 37}));
}

TEST_F(InternetCheck, NoAnsweringHostEndsUnreachableWithinTheTimeOut)
{
    const ZtTest::ClosingServer closing;
    const int closedPort = ZtTest::ClosedLoopbackPort();
    InternetChecker::SetDomainNames(
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", closing.Url(), server.Url("/slow")});
    // The steady clock is used because an adjustment of the system time during the test cannot
    // affect it.
    const auto start = std::chrono::steady_clock::now();
    const CheckResult result = RunCheck();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(result.called);
    EXPECT_FALSE(result.reached);
    EXPECT_EQ(result.date, std::nullopt);
    EXPECT_EQ(InternetChecker::LastKnownStatus(), InternetStatus::Unreachable);
    // One time-out per host at most; the slow host alone would take twice as long as its time-out.
    EXPECT_LT(elapsed,
              std::chrono::milliseconds(static_cast<int>(3 * 1000 * InternetChecker::TimeoutSeconds())));
}

// SetDomainNames fills the lists of both regions, and the check for China also walks past a
// failing first address to the next one.
TEST_F(InternetCheck, ChinaRegionProbesTheSameAddresses)
{
    InternetChecker::SetDomainNames({server.Url("/missing"), server.Url("/dated")});
    EXPECT_EQ(InternetChecker::chinaDomainNames(), InternetChecker::domainNames());
    const CheckResult result = RunCheck(InternetCheckerRegion::China);
    EXPECT_TRUE(result.reached);
}

// An empty list must still answer the callback with false, so a caller waiting for it is not left
// hanging.
TEST_F(InternetCheck, NoAddressAtAllIsUnreachable)
{
    InternetChecker::SetDomainNames({});
    const CheckResult result = RunCheck();
    EXPECT_TRUE(result.called);
    EXPECT_FALSE(result.reached);
}

TEST_F(InternetCheck, DeviceWithoutNetworkAnswersAtOnceWithoutARoutine)
{
    Engine::Device::OverrideInternetReachability(Engine::NetworkReachability::NotReachable);
    InternetChecker::SetDomainNames({server.Url("/dated")});
    bool called = false;
    // Starts as true so that the false expected below can only have been written by the callback.
    bool reached = true;
    // No scheduler exists here, so the callback must run before this call returns. The address
    // given would answer, which leaves the reachability override as the sole cause of the failure.
    const Engine::Routine routine = InternetChecker::CheckInternetStatus(
        [&](bool _reached, std::optional<DateTime>)
        {
            called = true;
            reached = _reached;
        });
    EXPECT_FALSE(routine.IsValid());
    EXPECT_TRUE(called);
    EXPECT_FALSE(reached);
    EXPECT_EQ(InternetChecker::LastKnownStatus(), InternetStatus::Unreachable);
}

// Four checks raise two events. The first, Reachable, only sets the starting status; the second
// raises Unreachable; the third repeats it and stays silent; the fourth raises Reachable.
TEST_F(InternetCheck, StatusEventSkipsTheFirstStatusAndRepeats)
{
    std::vector<InternetStatus> raised;
    const auto id = InternetChecker::OnReachabilityStatusChanged().Subscribe([&](InternetStatus _s)
                                                                             { raised.push_back(_s); });
    InternetChecker::SetDomainNames({server.Url("/dated")});
    RunCheck();
    EXPECT_TRUE(raised.empty());
    Engine::Device::OverrideInternetReachability(Engine::NetworkReachability::NotReachable);
    RunCheck();
    RunCheck();
    Engine::Device::ClearOverrides();
    RunCheck();
    // The event is static and outlives this test, while the handler writes to the local vector, so
    // it must be removed before the vector goes away.
    InternetChecker::OnReachabilityStatusChanged().Unsubscribe(id);
    EXPECT_EQ(raised, (std::vector<InternetStatus>{InternetStatus::Unreachable, InternetStatus::Reachable}));
}

} // namespace
