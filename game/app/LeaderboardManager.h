// Scores on the games service's leaderboards, each call gated on the player's sign-in. Signed out (always,
// on a desktop) every call answers false at once. Signed in, nothing is sent yet: a submission reports
// success and a reading gives placeholder figures at the end of the frame, and showing only logs.
#pragma once

#include "engine/routines/Routine.h"
#include "game/app/LeaderboardStats.h"
#include "game/levels/definitions/LeaderboardTimeSpan.h"

#include <functional>
#include <string>

namespace Brindell::Zintar2::App
{

class LeaderboardManager
{
  public:
    LeaderboardManager() = delete;

    static void SubmitScore(const std::string& _leaderboardId, int _score,
                            std::function<void(bool)> _callback);
    static void GetScores(const std::string& _leaderboardId, LeaderboardTimeSpan _timeSpan,
                          std::function<void(bool, const LeaderboardStats&)> _callback);
    static void ShowLeaderboard(const std::string& _leaderboardId, LeaderboardTimeSpan _timeSpan);

    // The signed-in routines themselves.
    static void InternalSubmitScore(const std::string& _leaderboardId, int _score,
                                    std::function<void(bool)> _callback);
    static void InternalGetScores(const std::string& _leaderboardId, LeaderboardTimeSpan _timeSpan,
                                  std::function<void(bool, const LeaderboardStats&)> _callback);
};

} // namespace Brindell::Zintar2::App
