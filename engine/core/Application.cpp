/*
 * Drives the game's frames over a platform backend, which the application owns. RunFrame opens the
 * backend if that has not been done, moves Time on, turns polled events into quit, focus, pause
 * and input notices, drains the main-thread jobs, raises the stages, then presents and paces. A
 * quit is a flag read at the start and the end of a frame, so the frame in progress is finished; a
 * second flag keeps OnQuitting to one raise.
 */
#include "engine/core/Application.h"

#include "engine/core/HeapTrimmer.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace Engine
{
namespace
{
Application* g_currentApplication = nullptr;
}

int Application::targetFrameRate = 30;

Application::Application(std::unique_ptr<Backend> _backend) : m_backend(std::move(_backend))
{
    // A later application still runs but does not become current, even after the first is
    // destroyed.
    if (g_currentApplication == nullptr)
        g_currentApplication = this;
    else
        Log::Warning("Application: a second application was created; the first stays current");
}

Application::~Application()
{
    // Listeners hear this while the backend is still open and Current still answers, so they can
    // release what depends on either.
    OnDestroying.Raise();
    if (m_started)
        m_backend->Close();
    if (g_currentApplication == this)
        g_currentApplication = nullptr;
}

Application* Application::Current()
{
    return g_currentApplication;
}

bool Application::Start(const BackendSettings& _settings)
{
    // A repeated call succeeds without opening anything, and its settings are ignored.
    if (m_started)
        return true;
    if (!m_backend->Open(_settings))
    {
        Log::Error("Application: the " + m_backend->Name() + " backend could not be opened");
        return false;
    }
    m_started = true;
    // Sets the base for the first frame's time step, which would otherwise count from zero on the
    // backend's clock.
    m_lastFrameStart = m_backend->NowSeconds();
    return true;
}

SubscriptionId Application::AddFrameCallback(FrameStage _stage, std::function<void()> _callback)
{
    const int stage = static_cast<int>(_stage);
    const SubscriptionId id = m_stages[stage].Subscribe(std::move(_callback));
    // Removal is given only the id, so this map finds its stage again; ids must differ across
    // stages for that.
    m_stageOfCallback[id] = stage;
    return id;
}

void Application::RemoveFrameCallback(SubscriptionId _id)
{
    auto found = m_stageOfCallback.find(_id);
    if (found == m_stageOfCallback.end())
        return;
    m_stages[found->second].Unsubscribe(_id);
    m_stageOfCallback.erase(found);
}

void Application::HandleInput(const InputEvent& _event)
{
    if (_event.type == InputEventType::Quit)
        m_quitRequested = true;
    if (!m_focused && (_event.type == InputEventType::PointerDown || _event.type == InputEventType::KeyDown))
    {
        m_focused = true;
        OnFocusChanged.Raise(true);
    }
    if (_event.type == InputEventType::FocusChanged)
    {
        m_focused = _event.focused;
        OnFocusChanged.Raise(_event.focused);
    }
    if (_event.type == InputEventType::PauseChanged)
        OnPauseChanged.Raise(_event.paused);
    OnInputEvent.Raise(_event);
}

bool Application::RunFrame()
{
    if (!m_started && !Start())
        return false;
    if (m_quitRequested)
    {
        // A quit asked for between frames is still told, once.
        if (!m_quitRaised)
        {
            m_quitRaised = true;
            OnQuitting.Raise();
        }
        return false;
    }

    const double frameStart = m_backend->NowSeconds();
    // Measured from start to start, so the step includes the last frame's wait: about 0.033 s at
    // 30 frames per second.
    Time::Advance(frameStart - m_lastFrameStart);
    m_lastFrameStart = frameStart;

    m_events.clear();
    m_backend->PollEvents(m_events);
    // What the game's code throws inside a frame is logged there and the frame goes on: the run, and the
    // save its quit makes, outlive one failing handler.
    for (const InputEvent& event : m_events)
        Guarded("Application: handling an input event", [&] { HandleInput(event); });

    Guarded("Application: the main-thread jobs", [] { MainThreadQueue::Drain(); });

    // The map walks its keys in ascending order, which puts Update (100) before Render (500)
    // whatever the order of registration.
    for (auto& [stage, callbacks] : m_stages)
        Guarded([stage = stage] { return "Application: the frame stage " + std::to_string(stage); },
                [&callbacks = callbacks] { callbacks.Raise(); });

    m_backend->Present();
    const double madeIn = m_backend->NowSeconds() - frameStart;
    // In the wait that paces the loop: a trim inside a frame made a hitch of its whole length.
    if (++m_framesSinceHeapWatch >= HEAP_WATCH_FRAMES)
    {
        m_framesSinceHeapWatch = 0;
        HeapTrimmer::Watch();
    }
    OnFramePresented.Raise(madeIn);
    HeapTrimmer::TrimIfRequested();
    const double frameSeconds = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
    m_backend->WaitForNextFrame(frameStart, frameSeconds);

    if (m_quitRequested && !m_quitRaised)
    {
        m_quitRaised = true;
        OnQuitting.Raise();
    }
    return !m_quitRequested;
}

void Application::QuitNow()
{
    // Both flags are set before the raise, so a listener sees the quit as requested and may call
    // QuitNow again without a second raise.
    m_quitRequested = true;
    if (!m_quitRaised)
    {
        m_quitRaised = true;
        OnQuitting.Raise();
    }
}

int Application::RunFrames(int _frames)
{
    int run = 0;
    while (run < _frames && RunFrame())
        ++run;
    return run;
}

void Application::Run()
{
    while (RunFrame())
    {
    }
}

} // namespace Engine
