// The application and its frame loop. Each frame: poll the backend, hand input to its listeners,
// drain the main-thread queue, then run the registered stages in order (update, routines and
// tweens, late update, render, end of frame, destruction).
#pragma once

#include "engine/backend/Backend.h"
#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine
{

enum class FrameStage
{
    Input = 0,
    Update = 100,
    Routines = 200,
    Tweens = 300,
    LateUpdate = 400,
    Render = 500,
    EndOfFrame = 600,
    // Objects destroyed during the frame go last, once nothing of the frame can still reach them.
    Destruction = 700,
};

class Application
{
  public:
    explicit Application(std::unique_ptr<Backend> _backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one running application, or null.
    static Application* Current();

    bool Start(const BackendSettings& _settings = {});
    // One frame; false once a quit was asked for.
    bool RunFrame();
    // Up to _frames frames, fewer when the application quits first; returns the frames run.
    int RunFrames(int _frames);
    // Until quit.
    void Run();
    void Quit() { m_quitRequested = true; }
    // Ends a run that stopped by itself (its frames ran out) as a quit does: the quit is asked for and its
    // listeners hear of it, once.
    void QuitNow();
    bool IsQuitRequested() const { return m_quitRequested; }

    Backend& GetBackend() { return *m_backend; }
    const Backend& GetBackend() const { return *m_backend; }

    // Frames per second the loop paces itself to (the game asks for 30); 0 or less: no pacing.
    static int targetFrameRate;

    // A stage callback runs every frame at its stage, in the order of registration within a stage.
    SubscriptionId AddFrameCallback(FrameStage _stage, std::function<void()> _callback);
    void RemoveFrameCallback(SubscriptionId _id);

    // What the application does with each event the backend delivers (a quit, a focus or pause change,
    // then the input listeners); scripted input goes through it too. A press or a key in a window that
    // was told it lost the focus means the player is back in it, whether or not the window system says so
    // (without a window manager it never does): the focus is back first, so nothing stays paused on it.
    void HandleInput(const InputEvent& _event);
    bool IsFocused() const { return m_focused; }

    Event<const InputEvent&> OnInputEvent;
    Event<bool> OnFocusChanged;
    // True when the application goes to the background (the window is minimised), false when it is back.
    Event<bool> OnPauseChanged;
    Event<> OnQuitting;
    // Raised right after each frame is presented, with the seconds the frame took from its start to the
    // end of its present (its own work, without the wait that paces the loop).
    Event<double> OnFramePresented;
    // Raised as the application is destroyed, so that what holds on to it lets go.
    Event<> OnDestroying;

  private:
    // How often, in frames, the resident size and the heap's holes are looked at between frames.
    static constexpr int HEAP_WATCH_FRAMES = 15;

    std::unique_ptr<Backend> m_backend;
    std::map<int, Event<>> m_stages;
    std::map<SubscriptionId, int> m_stageOfCallback;
    std::vector<InputEvent> m_events;
    double m_lastFrameStart = 0.0;
    bool m_started = false;
    bool m_quitRequested = false;
    bool m_quitRaised = false;
    bool m_focused = true;
    int m_framesSinceHeapWatch = 0;
};

} // namespace Engine
