// The platform's games service (achievements and leaderboards with the player's sign-in). A desktop has
// none: the player is never signed in, a sign-in request is answered "no" on the next frame and nothing is
// ever reported. Tests put a service of their own in place.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine::Services
{

class GamesService
{
  public:
    virtual ~GamesService() = default;

    virtual bool IsAuthenticated() const = 0;
    // The completion gets whether the player is now signed in; it may come late, or never.
    virtual void Authenticate(std::function<void(bool)> _onComplete) = 0;
    // Reports an achievement's progress (100 unlocks it); the completion gets whether it was taken.
    virtual void ReportProgress(const std::string& _achievementId, double _progress,
                                std::function<void(bool)> _onComplete) = 0;

    static GamesService& Current();
    // Null puts the device's own back.
    static void SetCurrent(std::unique_ptr<GamesService> _service);
};

} // namespace Engine::Services
