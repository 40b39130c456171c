/*
 * Signs the player in to the games service and answers the caller from whichever comes first, the
 * service's callback or a timeout routine. Both share one Request, and both compare the number
 * they captured with the current one, so that those left over from before a Reset leave the static
 * state alone.
 */
#include "brindell/Social/Runtime/SocialManager.h"

#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "engine/core/Log.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/services/GamesService.h"

#include <exception>
#include <memory>

namespace Brindell::Social
{
namespace
{
// Shared by the request's two answers: whichever comes first wins.
struct Request
{
    std::function<void(bool)> callback;
    bool answered = false;

    void Answer(bool _result)
    {
        if (answered)
            return;
        // Set before the callback runs, so that a callback leading back here cannot be answered
        // twice.
        answered = true;
        if (callback)
            callback(_result);
    }
};

Engine::Routine TimeoutRoutine(std::shared_ptr<Request> _request, std::function<void()> _onTimeout)
{
    Engine::WaitForSecondsRealtime wait(SocialManager::AUTHENTICATE_TIMEOUT);
    co_await wait;
    // The timeout is recorded first, so that the callback run by Answer already finds it in the
    // static state.
    _onTimeout();
    _request->Answer(false);
}
} // namespace

bool SocialManager::Authenticated()
{
    return Engine::Services::GamesService::Current().IsAuthenticated();
}

void SocialManager::RegisterHandler(ISocialManagerHandler* _handler)
{
    if (_handler != nullptr)
        handlers.insert(_handler);
}

void SocialManager::Authenticate(std::function<void(bool)> _callback)
{
    for (ISocialManagerHandler* handler : handlers)
        handler->PrepareAuthentication();
    // A later call gets the current sign-in state at once, even while the first request is still
    // waiting.
    if (authenticateHasBeenCalled)
    {
        if (_callback)
            _callback(Authenticated());
        return;
    }
    authenticateHasBeenCalled = true;
    timeoutTriggered = false;
    const int number = ++requestNumber;
    auto request = std::make_shared<Request>();
    request->callback = std::move(_callback);
    // Started before the service is asked, so that an immediate answer has a routine to stop and a
    // throwing service still leads to an answer of false.
    timeoutCoroutine = GameObjects::CoroutineRunner::RunCoroutine(TimeoutRoutine(
        request,
        [number]
        {
            if (number != requestNumber)
                return;
            timeoutCoroutine = {};
            timeoutTriggered = true;
        }));
    try
    {
        Engine::Services::GamesService::Current().Authenticate(
            [request, number](bool _result)
            {
                if (number != requestNumber || timeoutTriggered)
                    return;
                GameObjects::CoroutineRunner::KillCoroutine(timeoutCoroutine);
                timeoutCoroutine = {};
                request->Answer(_result);
            });
    }
    catch (const std::exception& _error)
    {
        Engine::Log::Error(std::string("SocialManager.Authenticate: ") + _error.what());
    }
}

void SocialManager::Reset()
{
    handlers.clear();
    authenticateHasBeenCalled = false;
    timeoutTriggered = false;
    timeoutCoroutine = {};
    ++requestNumber;
}

} // namespace Brindell::Social
