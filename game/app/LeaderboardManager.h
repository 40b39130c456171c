// Scores handed to the games service's leaderboards. The local stand-in has no signed-in player, so a
// submission reports failure at once, as the service does before sign-in.
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Brindell::Zintar2::App
{

class LeaderboardManager
{
  public:
    LeaderboardManager() = delete;

    static void SubmitScore(const std::string& _leaderboardId, int _score,
                            std::function<void(bool)> _callback)
    {
        OnScoreSubmitted().Raise(_leaderboardId, _score);
        if (_callback)
            _callback(false);
    }
    static Engine::Event<const std::string&, int>& OnScoreSubmitted()
    {
        static Engine::Event<const std::string&, int> event;
        return event;
    }
};

} // namespace Brindell::Zintar2::App
