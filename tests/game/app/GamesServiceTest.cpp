/*
 * Runs sign-in and the leaderboard calls against a fake games service, to pin down when each
 * callback is told and with what. The fixture installs the fake as the current service and keeps a
 * bare pointer to it, through which a test sets the signed-in state or holds back the reply to a
 * sign-in. Signed out, the leaderboard calls answer within the call; signed in, they answer once a
 * frame has run. The sign-in tests play a prompt reply, a late one and a throw, and expect a
 * single answer from each. The social manager's state is static, so it is reset around each test.
 */
#include "tests/game/app/ServicesFixture.h"
#include "tests/support/FakeGamesService.h"

#include "brindell/Social/Runtime/SocialManager.h"
#include "game/app/LeaderboardManager.h"

#include <gtest/gtest.h>

using Brindell::Social::SocialManager;
using Brindell::Zintar2::App::LeaderboardManager;
using Brindell::Zintar2::App::LeaderboardStats;
using Brindell::Zintar2::App::LeaderboardTimeSpan;

namespace
{
class GamesService : public ZtTest::ServicesFixture
{
  protected:
    GamesService()
    {
        SocialManager::Reset();
        auto fake = std::make_unique<ZtTest::FakeGamesService>();
        // The bare pointer is taken before the move, because the unique_ptr is empty afterwards.
        games = fake.get();
        Engine::Services::GamesService::SetCurrent(std::move(fake));
    }
    ~GamesService() override
    {
        SocialManager::Reset();
        Engine::Services::GamesService::SetCurrent(nullptr);
    }
    // Counts 30 frames to the second and cuts off any fraction, so 21 seconds are 630 frames.
    void RunSeconds(float _seconds) { RunFrames(static_cast<int>(_seconds * 30.0f)); }

    // Borrowed: ownership went to SetCurrent, so this must not be used once a test has put another
    // service, or none, in its place.
    ZtTest::FakeGamesService* games = nullptr;
};

// Counts how often a sign-in asks its handlers to prepare, so that a test can expect exactly one
// call per attempt.
class Preparing : public Brindell::Social::ISocialManagerHandler
{
  public:
    void PrepareAuthentication() override { ++prepared; }
    int prepared = 0;
};

TEST_F(GamesService, SignedOutEveryLeaderboardCallAnswersFalseAtOnce)
{
    std::optional<bool> submitted;
    LeaderboardManager::SubmitScore("any", 100, [&](bool _ok) { submitted = _ok; });
    EXPECT_EQ(submitted, std::optional<bool>(false));

    std::optional<bool> read;
    // Starts with values other than zero, so the zeros checked below can have come only from the
    // callback and not from an untouched variable.
    LeaderboardStats stats{1, 2, 3, {{"someone", 4, 5}}};
    LeaderboardManager::GetScores("any", LeaderboardTimeSpan::Weekly,
                                  [&](bool _ok, const LeaderboardStats& _stats)
                                  {
                                      read = _ok;
                                      stats = _stats;
                                  });
    EXPECT_EQ(read, std::optional<bool>(false));
    // The sum was 1 + 2 + 3 = 6 before the call; a failed read has to hand over empty statistics
    // along with its false.
    EXPECT_EQ(stats.playerScore + stats.playerRank + stats.totalPlayers, 0);
    EXPECT_TRUE(stats.leaderboardEntries.empty());
    LeaderboardManager::ShowLeaderboard("any", LeaderboardTimeSpan::Daily);
    EXPECT_FALSE(log.Contains("Showing leaderboard"));
}

TEST_F(GamesService, SignedInTheLeaderboardsAnswerAtTheEndOfTheFrameWithPlaceholders)
{
    games->signedIn = true;
    std::optional<bool> submitted;
    LeaderboardManager::SubmitScore("rush", 100, [&](bool _ok) { submitted = _ok; });
    std::optional<LeaderboardStats> stats;
    LeaderboardManager::GetScores("rush", LeaderboardTimeSpan::AllTime,
                                  [&](bool _ok, const LeaderboardStats& _stats)
                                  {
                                      EXPECT_TRUE(_ok);
                                      stats = _stats;
                                  });
    // No frame has run since the two calls, so an answer here would mean that the callback ran
    // inside the call.
    EXPECT_FALSE(submitted.has_value());
    RunFrames(1);
    EXPECT_EQ(submitted, std::optional<bool>(true));
    ASSERT_TRUE(stats.has_value());
    EXPECT_GE(stats->playerScore, 5);
    // The score is a placeholder within a range, 5 to 24, so the test checks the bounds and not
    // one value.
    EXPECT_LT(stats->playerScore, 25);
    EXPECT_GE(stats->totalPlayers, 5000);
    ASSERT_EQ(stats->leaderboardEntries.size(), 10u);
    EXPECT_EQ(stats->leaderboardEntries.back().playerName, "test10");
    LeaderboardManager::ShowLeaderboard("rush", LeaderboardTimeSpan::Weekly);
    EXPECT_TRUE(log.Contains("Showing leaderboard: rush (TimeSpan: Weekly)"));
}

TEST_F(GamesService, ASignInGetsExactlyOneAnswer)
{
    enum class Service
    {
        AnswersInTime,
        AnswersAfter25Seconds,
        Throws,
    };
    struct Case
    {
        Service service;
        std::vector<bool> expected;
    };
    for (const Case& c : {Case{Service::AnswersInTime, {true}}, Case{Service::AnswersAfter25Seconds, {false}},
                          Case{Service::Throws, {false}}})
    {
        // All three rounds share one fixture, so the manager and the reply kept by the fake are
        // cleared first; a reply left from the round before would otherwise be called in this one.
        SocialManager::Reset();
        games->pendingSignIn = nullptr;
        games->throwOnSignIn = c.service == Service::Throws;
        Preparing preparing;
        SocialManager::RegisterHandler(&preparing);
        std::vector<bool> answers;
        SocialManager::Authenticate([&](bool _signedIn) { answers.push_back(_signedIn); });
        EXPECT_EQ(preparing.prepared, 1);
        if (c.service == Service::AnswersInTime)
        {
            // The reply comes at 3 seconds and the clock then runs on for 22 more, long enough to
            // show that no timeout adds a second answer.
            RunSeconds(3.0f);
            games->pendingSignIn(true);
        }
        RunSeconds(21.0f);
        if (c.service == Service::AnswersAfter25Seconds)
        {
            // 21 + 4 seconds: by now the caller must already have been told false, and the late
            // true must not reach it as a second answer.
            RunSeconds(4.0f);
            games->pendingSignIn(true);
        }
        RunSeconds(1.0f);
        // Comparing the whole list catches a missing answer, a wrong one and a repeated one alike.
        EXPECT_EQ(answers, c.expected) << static_cast<int>(c.service);
        if (c.service == Service::Throws)
        {
            EXPECT_TRUE(log.Contains("the service is not installed"));
        }
    }
}

TEST_F(GamesService, ASecondSignInAnswersAtOnceWithoutANewRequest)
{
    // The first request carries no callback and gets no reply; it is there to bring the request
    // count to 1.
    SocialManager::Authenticate(nullptr);
    // The player counts as signed in from here, so the second call can answer from that state and
    // the count stays at 1.
    games->signedIn = true;
    std::optional<bool> second;
    SocialManager::Authenticate([&](bool _signedIn) { second = _signedIn; });
    EXPECT_EQ(second, std::optional<bool>(true));
    EXPECT_EQ(games->signInRequests, 1);
}

TEST_F(GamesService, TheDesktopNeverSignsThePlayerIn)
{
    // Having no service stands for the desktop. The fake has been given up here, so the rest of
    // the test leaves `games` alone.
    Engine::Services::GamesService::SetCurrent(nullptr);
    std::optional<bool> answer;
    SocialManager::Authenticate([&](bool _signedIn) { answer = _signedIn; });
    RunFrames(2);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(SocialManager::Authenticated());
}
} // namespace
