/*
 * Gates leaderboard calls on the player's sign-in and answers through callbacks. A refused call
 * answers before it returns, while an accepted one starts a coroutine that answers after the end
 * of the frame, so callers must cope with both orders. An empty callback is accepted on either
 * path. The coroutines receive only the callback, so the id, score and time span have no effect on
 * their answers.
 */
#include "game/app/LeaderboardManager.h"

#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "brindell/Social/Runtime/SocialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/EndOfFrame.h"

namespace Brindell::Zintar2::App
{
namespace
{
std::string TimeSpanName(LeaderboardTimeSpan _timeSpan)
{
    switch (_timeSpan)
    {
    case LeaderboardTimeSpan::Daily:
        return "Daily";
    case LeaderboardTimeSpan::Weekly:
        return "Weekly";
    case LeaderboardTimeSpan::AllTime:
        return "AllTime";
    }
    // A value outside the three names is written as its number, which lets GetScores log what it
    // was given.
    return std::to_string(static_cast<int>(_timeSpan));
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by the time the routine resumes.
Engine::Routine SubmitRoutine(std::function<void(bool)> _callback)
{
    Engine::EndOfFrame endOfFrame;
    co_await endOfFrame;
    if (_callback)
        _callback(true);
}

Engine::Routine GetScoresRoutine(std::function<void(bool, const LeaderboardStats&)> _callback)
{
    Engine::EndOfFrame endOfFrame;
    co_await endOfFrame;
    LeaderboardStats stats;
    stats.playerScore = Engine::Random::Range(5, 25);
    stats.playerRank = Engine::Random::Range(100, 1000);
    stats.totalPlayers = Engine::Random::Range(5000, 10000);
    // The names run from test1 to test10. Each score is drawn on its own, so the entries are not
    // in order of score, and each rank is 0.
    for (int index = 1; index <= 10; ++index)
        stats.leaderboardEntries.push_back(
            {"test" + std::to_string(index), Engine::Random::Range(200, 2000), 0});
    if (_callback)
        _callback(true, stats);
}
} // namespace

void LeaderboardManager::SubmitScore(const std::string& _leaderboardId, int _score,
                                     std::function<void(bool)> _callback)
{
    if (!Social::SocialManager::Authenticated())
    {
        if (_callback)
            _callback(false);
        return;
    }
    InternalSubmitScore(_leaderboardId, _score, std::move(_callback));
}

void LeaderboardManager::GetScores(const std::string& _leaderboardId, LeaderboardTimeSpan _timeSpan,
                                   std::function<void(bool, const LeaderboardStats&)> _callback)
{
    // The service knows only its three spans; a reading of any other value would name none.
    if (_timeSpan != LeaderboardTimeSpan::Daily && _timeSpan != LeaderboardTimeSpan::Weekly &&
        _timeSpan != LeaderboardTimeSpan::AllTime)
    {
        // The span is checked ahead of the sign-in, so a wrong one is logged even for a signed-out
        // player.
        Engine::Log::Error("LeaderboardManager.GetScores: " + TimeSpanName(_timeSpan) +
                           " is not a time span of the games service");
        // A refused reading still carries figures, all zero with no entries, so callers must go by
        // the flag to tell it from a real answer.
        if (_callback)
            _callback(false, LeaderboardStats{});
        return;
    }
    if (!Social::SocialManager::Authenticated())
    {
        if (_callback)
            _callback(false, LeaderboardStats{});
        return;
    }
    InternalGetScores(_leaderboardId, _timeSpan, std::move(_callback));
}

void LeaderboardManager::ShowLeaderboard(const std::string& _leaderboardId, LeaderboardTimeSpan _timeSpan)
{
    // There is no callback to answer here, so a signed-out call ends without a trace.
    if (!Social::SocialManager::Authenticated())
        return;
    Engine::Log::Info("Showing leaderboard: " + _leaderboardId + " (TimeSpan: " + TimeSpanName(_timeSpan) +
                      ")");
}

// Does not check the sign-in itself: a direct call reports success whether or not the player is
// signed in.
void LeaderboardManager::InternalSubmitScore(const std::string&, int, std::function<void(bool)> _callback)
{
    GameObjects::CoroutineRunner::RunCoroutine(SubmitRoutine(std::move(_callback)));
}

void LeaderboardManager::InternalGetScores(const std::string&, LeaderboardTimeSpan,
                                           std::function<void(bool, const LeaderboardStats&)> _callback)
{
    GameObjects::CoroutineRunner::RunCoroutine(GetScoresRoutine(std::move(_callback)));
}

} // namespace Brindell::Zintar2::App
