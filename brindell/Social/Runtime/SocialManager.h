// The player's sign-in to the games service: whether the local player is signed in, and one sign-in
// request per run, answered exactly once (the service's answer within 20 s of real time, else false).
#pragma once

#include "brindell/Social/Runtime/ISocialManagerHandler.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <set>

namespace Brindell::Social
{

class SocialManager
{
  public:
    SocialManager() = delete;

    static constexpr float AUTHENTICATE_TIMEOUT = 20.0f;

    static bool Authenticated();
    static void RegisterHandler(ISocialManagerHandler* _handler);
    static void Authenticate(std::function<void(bool)> _callback);

    // Forgets the request of this run and the handlers (tests).
    static void Reset();

  private:
    static inline std::set<ISocialManagerHandler*> handlers;
    static inline bool authenticateHasBeenCalled = false;
    static inline bool timeoutTriggered = false;
    static inline Engine::RoutineHandle timeoutCoroutine;
    // Each request's answers carry its number, so that a request of an earlier run of the tests is ignored.
    static inline int requestNumber = 0;
};

} // namespace Brindell::Social
