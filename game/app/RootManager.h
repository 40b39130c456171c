// The boot controller: the one object of the boot scene, alive for the whole run. It loads the game
// scene behind the loading screen with its progress bar, fades into the first screen, drains the
// main-thread job queue once per frame, saves the profile when the application goes to the background
// and when it quits, and pauses the game (sound muted, time stopped) while it is away.
#pragma once

#include "game/app/DeferredThreadDispatcher.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>

namespace Engine
{
class SceneLoadOperation;
}
namespace Engine::UI
{
class CanvasGroup;
class EventSystem;
class Image;
class Label;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class RootManager : public Engine::Component
{
  public:
    static constexpr int GAME_SCENE_BUILD_INDEX = 1;
    static constexpr float LOADER_FADE_SECONDS = 0.25f;
    static constexpr float LOADING_TEXT_BLINK_SECONDS = 0.25f;
    static constexpr float LOADING_TEXT_BLINK_ALPHA = 0.2f;

    // The process-wide job queue, made on first use.
    static DeferredThreadDispatcher& MainThreadDispatcher();
    // The input event system of the running interface: deactivating it blocks every input.
    static Engine::UI::EventSystem* EventSystem();
    // Starts the social-network service, or tells it of an activation when it has started.
    static void InitializeFacebook();
    // The live root manager, or null.
    static RootManager* Instance() { return singleInstance; }

    // Set by the boot scene before the object wakes.
    Engine::UI::Image* progressBar = nullptr;
    Engine::UI::CanvasGroup* loader = nullptr;
    Engine::UI::Label* loadingText = nullptr;
    // Clears the screen behind the loading screen until it has faded out.
    Engine::GameObject* loadingCamera = nullptr;

    // Mutes the music and the sounds and stops game time; false brings back the stored sound choices
    // and the time scale that ran before.
    void Pause(bool _paused);
    bool IsPaused() const { return paused; }
    // The game scene's load completed: the bar is full and the loading screen fades out.
    void HideLoading(Engine::SceneLoadOperation& _operation);
    bool IsLoading() const { return loading; }
    // Real time at which the first screen showed (the loading screen began to fade); absent before.
    std::optional<double> FirstScreenTime() const { return firstScreenTime; }

    // Whether the game stops while the application is away even with the advertising layer off: on a
    // desktop the system keeps the game running behind a minimised window, where a room's timer would
    // run out unseen. Phones suspend the application themselves.
    static bool PausesWhenAway();

    // The lifecycle, as the application reports it.
    void OnApplicationPause(bool _paused);
    void OnApplicationFocus(bool _hasFocus);
    void OnApplicationQuit();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FollowAway();

    static inline RootManager* singleInstance = nullptr;

    std::shared_ptr<Engine::SceneLoadOperation> asyncOperation;
    bool loading = true;
    bool paused = false;
    bool inBackground = false;
    bool unfocused = false;
    bool pausedWhileAway = false;
    std::optional<double> firstScreenTime;
    Engine::Tween loaderTween;
    Engine::Tween fadeTween;
    Engine::SubscriptionId pauseSubscription = 0;
    Engine::SubscriptionId focusSubscription = 0;
    Engine::SubscriptionId quitSubscription = 0;
    Engine::SubscriptionId adLoadedSubscription = 0;
    Engine::SubscriptionId adOpeningSubscription = 0;
    Engine::SubscriptionId adClosedSubscription = 0;
};

} // namespace Brindell::Zintar2::App
