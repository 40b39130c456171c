/*
 * Imitates a social network's start-up with one shared state: Init queues the answer, and
 * activations count only after that answer has set the initialised flag.
 */
#include "engine/services/SocialNetwork.h"

#include "engine/core/MainThreadQueue.h"

namespace Engine::Services
{
namespace
{
struct State
{
    bool initialized = false;
    bool initializationFails = false;
    int activations = 0;
    SocialNetwork::HideCallback onHide;
};

State& GetState()
{
    static State state;
    return state;
}
} // namespace

bool SocialNetwork::IsInitialized()
{
    return GetState().initialized;
}

void SocialNetwork::Init(InitCallback _onInitComplete, HideCallback _onHideUnity)
{
    GetState().onHide = std::move(_onHideUnity);
    MainThreadQueue::Post(
        [callback = std::move(_onInitComplete)]
        {
            State& state = GetState();
            // The failure switch is read when the queue runs, not when Init is called. A failure
            // leaves an earlier success standing.
            if (!state.initializationFails)
                state.initialized = true;
            // Called after failure too, so the caller must ask IsInitialized for the outcome.
            if (callback)
                callback();
        });
}

void SocialNetwork::ActivateApp()
{
    if (GetState().initialized)
        ++GetState().activations;
}

int SocialNetwork::ActivationCount()
{
    return GetState().activations;
}

void SocialNetwork::SetInitializationFails(bool _fails)
{
    GetState().initializationFails = _fails;
}

void SocialNetwork::Reset()
{
    GetState() = State{};
}

} // namespace Engine::Services
