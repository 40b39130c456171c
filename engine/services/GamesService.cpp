/*
 * Gives the game a games service on a device that has none. One slot holds the current service;
 * the default there refuses requests by posting false to the main-thread queue instead of calling
 * the completion directly.
 */
#include "engine/services/GamesService.h"

#include "engine/core/MainThreadQueue.h"

namespace Engine::Services
{
namespace
{
class NoGamesService final : public GamesService
{
  public:
    bool IsAuthenticated() const override { return false; }
    void Authenticate(std::function<void(bool)> _onComplete) override
    {
        // Calling an empty std::function throws, so a request without a completion posts nothing.
        if (_onComplete)
            MainThreadQueue::Post([onComplete = std::move(_onComplete)] { onComplete(false); });
    }
    void ReportProgress(const std::string&, double, std::function<void(bool)> _onComplete) override
    {
        if (_onComplete)
            MainThreadQueue::Post([onComplete = std::move(_onComplete)] { onComplete(false); });
    }
};

std::unique_ptr<GamesService>& GamesSlot()
{
    static std::unique_ptr<GamesService> service = std::make_unique<NoGamesService>();
    return service;
}
} // namespace

GamesService& GamesService::Current()
{
    return *GamesSlot();
}

void GamesService::SetCurrent(std::unique_ptr<GamesService> _service)
{
    GamesSlot() = _service ? std::move(_service) : std::make_unique<NoGamesService>();
}

} // namespace Engine::Services
