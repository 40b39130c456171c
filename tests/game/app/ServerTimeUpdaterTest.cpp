#include "game/app/ServerTimeUpdater.h"
#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/http/Http.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
using Brindell::Productivity::InternetChecker;
using Brindell::Zintar2::App::ServerTimeUpdater;
using Engine::DateTime;

class ServerTime : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ServerTimeUpdater::Reset();
        subscription =
            ServerTimeUpdater::OnDateChanged().Subscribe([this](DateTime _d) { changes.push_back(_d); });
    }
    void TearDown() override
    {
        ServerTimeUpdater::OnDateChanged().Unsubscribe(subscription);
        ServerTimeUpdater::Reset();
        InternetChecker::SetDomainNames({});
        InternetChecker::ResetStatus();
    }

    std::vector<DateTime> changes;
    Engine::SubscriptionId subscription = 0;
};

TEST_F(ServerTime, DateChangedIsRaisedOnlyWhenALaterValueFallsOnAnotherDay)
{
    const DateTime monday{2025, 3, 3, 23, 59, 0};
    const DateTime mondayLater{2025, 3, 3, 23, 59, 30};
    const DateTime tuesday{2025, 3, 4, 0, 0, 0};
    const DateTime wednesday{2025, 3, 5, 9, 15, 0};

    ServerTimeUpdater::OnServerTimeReceived(true, monday);
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), monday);
    EXPECT_TRUE(changes.empty());
    ServerTimeUpdater::OnServerTimeReceived(true, mondayLater);
    EXPECT_TRUE(changes.empty());
    ServerTimeUpdater::OnServerTimeReceived(true, tuesday);
    EXPECT_EQ(changes, (std::vector<DateTime>{DateTime{2025, 3, 4}}));

    // A failed check or one without a date clears the value but not the day it is compared with.
    ServerTimeUpdater::OnServerTimeReceived(false, std::nullopt);
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), std::nullopt);
    ServerTimeUpdater::OnServerTimeReceived(true, std::nullopt);
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), std::nullopt);
    ServerTimeUpdater::OnServerTimeReceived(true, wednesday);
    EXPECT_EQ(changes, (std::vector<DateTime>{DateTime{2025, 3, 4}, DateTime{2025, 3, 5}}));
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), wednesday);
}

TEST_F(ServerTime, ChecksAgainstALoopbackServerFollowItsDate)
{
    const ZtTest::ScopedEnvironment zone("TZ", "UTC0");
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

    const auto check = []
    {
        Engine::RoutineScheduler scheduler;
        const auto handle =
            scheduler.Start(InternetChecker::CheckInternetStatus(&ServerTimeUpdater::OnServerTimeReceived));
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
    check();
    EXPECT_TRUE(changes.empty());
    day = 4;
    check();
    EXPECT_EQ(changes, (std::vector<DateTime>{DateTime{2025, 3, 4}}));
    EXPECT_EQ(ServerTimeUpdater::ServerDateTime(), (DateTime{2025, 3, 4, 8, 0, 0}));
}

} // namespace
