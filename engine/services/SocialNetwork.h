// The social-network service as this machine has it: a local stand-in that initialises on the next
// frame, as the real service's answer would arrive, and counts the application's activations. It never
// shows an interface of its own, so it never hides the game.
#pragma once

#include <functional>

namespace Engine::Services
{

class SocialNetwork
{
  public:
    SocialNetwork() = delete;

    using InitCallback = std::function<void()>;
    // Told false while the service's own full-screen interface hides the game, true when it is back.
    using HideCallback = std::function<void(bool _isGameShown)>;

    static bool IsInitialized();
    // The answer comes through the main-thread queue; a second call while one is pending is answered too.
    static void Init(InitCallback _onInitComplete, HideCallback _onHideUnity);
    static void ActivateApp();
    static int ActivationCount();

    // Tests: an initialisation that completes without the service being initialised.
    static void SetInitializationFails(bool _fails);
    static void Reset();
};

} // namespace Engine::Services
