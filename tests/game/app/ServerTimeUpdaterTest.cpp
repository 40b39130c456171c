// The server clock: what a poll's answer tells its listeners, the date it shows, and when it polls.
#include "game/app/ServerTimeUpdater.h"
#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/core/Culture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Brindell::Productivity::InternetChecker;
using Brindell::Zintar2::App::ServerTimeUpdater;
using Engine::DateTime;

// Holds the updater at a known start for tests that feed it answers directly, and collects the
// date changes it announces.
class ServerTime : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Engine::Culture::SetCurrent(Engine::Culture::INVARIANT);
        ServerTimeUpdater::Reset();
        subscription =
            ServerTimeUpdater::OnDateChanged().Subscribe([this](DateTime _d) { changes.push_back(_d); });
    }
    void TearDown() override
    {
        // The subscription captures this object, so it has to be removed before the object goes.
        ServerTimeUpdater::OnDateChanged().Unsubscribe(subscription);
        ServerTimeUpdater::Reset();
        // Drops the local server's address that a test may have set, since the checker's settings
        // are static.
        InternetChecker::SetDomainNames({});
        InternetChecker::ResetStatus();
    }

    std::vector<DateTime> changes;
    Engine::SubscriptionId subscription = 0;
};

// What listeners hear, in order: "changed <date>", "updated <date>" or "updated none", "failed".
class Heard
{
  public:
    // Both callbacks capture this object, so it has to stay where it is while subscribed; the
    // destructor ends both subscriptions.
    Heard()
    {
        updated = ServerTimeUpdater::OnDateTimeUpdated().Subscribe(
            [this](bool _ok, std::optional<DateTime> _date) {
                events.push_back(!_ok ? "failed"
                                      : "updated " + (_date ? _date->ToString() : std::string("none")));
            });
        changed = ServerTimeUpdater::OnDateChanged().Subscribe(
            [this](DateTime _date) { events.push_back("changed " + _date.ToString()); });
    }
    ~Heard()
    {
        ServerTimeUpdater::OnDateTimeUpdated().Unsubscribe(updated);
        ServerTimeUpdater::OnDateChanged().Unsubscribe(changed);
    }
    std::vector<std::string> events;

  private:
    Engine::SubscriptionId updated = 0;
    Engine::SubscriptionId changed = 0;
};

// One answer of the checker. A successful answer may lack a date, which is treated differently
// from a failed one.
struct Poll
{
    bool ok;
    std::optional<DateTime> date;
};
} // namespace

TEST_F(ServerTime, EachPollIsHeardAndANewCalendarDateIsHeardFirst)
{
    const DateTime monday{2025, 3, 3, 23, 59, 50};
    const DateTime mondayLater{2025, 3, 3, 23, 59, 58};
    const DateTime tuesday{2025, 3, 4, 0, 0, 25};
    struct Case
    {
        const char* name;
        std::vector<Poll> polls;
        std::vector<std::string> heard;
    };
    // A change is a different calendar date, not an amount of time: 23:59:50 to 00:00:25 is 35
    // seconds and counts, two polls within Monday do not. A failure keeps Monday as the reference,
    // so Tuesday is still announced as new. A successful answer without a date clears it, and
    // Tuesday then counts as a first date, with no change to report.
    const std::vector<Case> cases = {
        {"two polls on one date",
         {{true, monday}, {true, mondayLater}},
         {"updated 2025-03-03 23:59:50", "updated 2025-03-03 23:59:58"}},
        {"past midnight",
         {{true, monday}, {true, tuesday}},
         {"updated 2025-03-03 23:59:50", "changed 2025-03-04 00:00:25", "updated 2025-03-04 00:00:25"}},
        {"a failure between does not hide the new date",
         {{true, monday}, {false, std::nullopt}, {true, tuesday}},
         {"updated 2025-03-03 23:59:50", "failed", "changed 2025-03-04 00:00:25",
          "updated 2025-03-04 00:00:25"}},
        {"an answer without a date forgets the reference",
         {{true, monday}, {true, std::nullopt}, {true, tuesday}},
         {"updated 2025-03-03 23:59:50", "updated none", "updated 2025-03-04 00:00:25"}},
        {"the first date is no change",
         {{false, std::nullopt}, {true, tuesday}},
         {"failed", "updated 2025-03-04 00:00:25"}},
    };
    for (const Case& c : cases)
    {
        // Without this, the last date of one case would be the reference for the next and add a
        // false change.
        ServerTimeUpdater::Reset();
        Heard heard;
        for (const Poll& poll : c.polls)
            ServerTimeUpdater::UpdateTimeFromInternet(poll.ok, poll.date);
        EXPECT_EQ(heard.events, c.heard) << c.name;
    }
}

TEST_F(ServerTime, TheDateReadsAsNoTimeUntilAPollGivesOneAndAfterAFailure)
{
    const Engine::DateTime tuesday{2025, 3, 4, 8, 0, 0};
    EXPECT_EQ(ServerTimeUpdater::ServerDateTimeString(), "no time");
    ServerTimeUpdater::UpdateTimeFromInternet(true, tuesday);
    EXPECT_EQ(ServerTimeUpdater::ServerDateTimeString(), "03/04/2025");
    Engine::Culture::SetCurrent("fr-FR");
    // The same 4 March with day and month swapped. No poll came in between, so the text is formed
    // with the current culture when it is asked for.
    EXPECT_EQ(ServerTimeUpdater::ServerDateTimeString(), "04/03/2025");
    Engine::Culture::SetCurrent(Engine::Culture::INVARIANT);
    // A failure removes the date that is shown, though the reference used to detect a new day
    // survives it.
    ServerTimeUpdater::UpdateTimeFromInternet(false, std::nullopt);
    EXPECT_EQ(ServerTimeUpdater::ServerDateTimeString(), "no time");
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), std::nullopt);
}

namespace
{
// The updater polling on a headless frame loop through a checker that answers one frame later.
class ServerTimePolling : public EngineFixture
{
  protected:
    ServerTimePolling()
    {
        ServerTimeUpdater::Reset();
        // Checks are counted when a poll begins, not when its answer arrives, so a test can see a
        // poll that is still waiting.
        ServerTimeUpdater::SetChecker(
            [this](InternetChecker::Callback _callback) -> Engine::Routine
            {
                ++checks;
                return Answer(std::move(_callback), checks);
            });
    }
    ~ServerTimePolling() override
    {
        // Polling stops while its loop still exists, and the checker that captures this fixture is
        // no longer called once the fixture is going.
        ServerTimeUpdater::Reset();
        loop.reset();
    }

    // The arguments are taken by value because the routine suspends before it uses them. The
    // check's number becomes the seconds, so answers differ in time but stay on one date, and the
    // remainder by 60 keeps the seconds valid.
    Engine::Routine Answer(InternetChecker::Callback _callback, int _check)
    {
        co_await Engine::NextFrame();
        _callback(true, DateTime{2025, 3, 3, 12, 0, _check % 60});
    }
    // The loop advances 30 frames a second, so 29 seconds are 870 frames; the added half rounds to
    // the nearest frame.
    void RunSeconds(double _seconds) { RunFrames(static_cast<int>(_seconds * 30.0 + 0.5)); }

    int checks = 0;
};
} // namespace

// The wait is measured from the answer, which comes a frame after the poll. At 29 seconds the
// second poll is not yet due; two seconds later it has run. A further 31 seconds cover exactly one
// more.
TEST_F(ServerTimePolling, ItPollsAtStartThenThirtySecondsOfRealTimeAfterEachAnswer)
{
    ServerTimeUpdater::EnsureStarted();
    ServerTimeUpdater::EnsureStarted();
    EXPECT_TRUE(ServerTimeUpdater::IsPolling());
    EXPECT_EQ(checks, 1) << "the first poll starts at once, and only one polling runs";
    RunFrames(2);
    EXPECT_TRUE(ServerTimeUpdater::ServerDateTime().has_value());
    // Game time stopped does not stop the clock.
    Engine::Time::timeScale = 0.0f;
    RunSeconds(29.0);
    EXPECT_EQ(checks, 1);
    RunSeconds(2.0);
    EXPECT_EQ(checks, 2);

    // A listener added now hears only the polls that follow.
    Heard heard;
    EXPECT_TRUE(heard.events.empty());
    RunSeconds(31.0);
    EXPECT_EQ(checks, 3);
    // The second answer came before this listener existed, and the third falls on the same date,
    // so a single update is heard and no change.
    EXPECT_EQ(heard.events.size(), 1u);
    Engine::Time::timeScale = 1.0f;
}

TEST_F(ServerTime, ChecksAgainstALoopbackServerFollowItsDate)
{
    const ZtTest::ScopedEnvironment zone("TZ", "UTC0");
    // Atomic because the server's handler reads it on another thread while the test sets it. It is
    // declared before the server, so it outlives the handler that refers to it.
    std::atomic<int> day = 3;
    ZtTest::LoopbackServer server;
    server.Server().Get("/",
                        [&](const httplib::Request&, httplib::Response& _response)
                        {
                            _response.set_header("Date", day == 3 ? "Mon, 03 Mar 2025 22:00:00 GMT"
                                                                  : "Tue, 04 Mar 2025 08:00:00 GMT");
                        });
    ASSERT_TRUE(server.Start());
    InternetChecker::SetDomainNames({server.Url()});

    // Runs one complete check on a scheduler of its own. In each round the request is finished
    // first, then its answer is delivered on this thread, and only then is the routine resumed to
    // see it. The limit of 50 rounds keeps a check that does not end from hanging the test.
    const auto check = []
    {
        Engine::RoutineScheduler scheduler;
        const auto handle =
            scheduler.Start(InternetChecker::CheckInternetStatus(&ServerTimeUpdater::UpdateTimeFromInternet));
        for (int frame = 0; frame < 50 && scheduler.IsRunning(handle); ++frame)
        {
            Engine::Http::WaitForAll();
            Engine::MainThreadQueue::Drain();
            scheduler.Advance();
        }
    };
    check();
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), (DateTime{2025, 3, 3, 22, 0, 0}));
    EXPECT_TRUE(changes.empty());
    // The first check only set the reference and this one finds the same date, so neither reports
    // a change; the third, served with 4 March, does.
    check();
    EXPECT_TRUE(changes.empty());
    day = 4;
    check();
    EXPECT_EQ(changes, (std::vector<DateTime>{DateTime{2025, 3, 4, 8, 0, 0}}));
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), (DateTime{2025, 3, 4, 8, 0, 0}));
}
