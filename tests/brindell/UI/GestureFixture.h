// A headless application with an event system, the game's input module and one full-screen
// panel on a canvas; touches and keys are scripted frame by frame.
#pragma once

#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <memory>

// Derived tests call Open themselves because each chooses its own screen and frame rate. Tests
// that loop over cases also call TearDown after each case, and GoogleTest calls it once more at
// the end, so it has to work on pointers that are already empty.
class GestureFixture : public ::testing::Test
{
  protected:
    // Screen in pixels, its density and the frame rate (which fixes the time between samples).
    void Open(int _width, int _height, float _dpi, int _framesPerSecond)
    {
        Engine::Time::Reset();
        // Saved before it is overwritten so that TearDown can put it back. A second Open without a
        // TearDown between them would save the test's own rate instead.
        m_previousRate = Engine::Application::targetFrameRate;
        Engine::Application::targetFrameRate = _framesPerSecond;
        Engine::ScreenInfo screen;
        screen.dpi = _dpi;
        auto backend = std::make_unique<Engine::HeadlessBackend>(screen);
        // The application takes ownership on the next line; this plain pointer is kept for
        // queueing events and is valid only as long as the application lives.
        backend_ = backend.get();
        application = std::make_unique<Engine::Application>(std::move(backend));
        Engine::BackendSettings settings;
        settings.width = _width;
        settings.height = _height;
        ASSERT_TRUE(application->Start(settings));
        Engine::Input::Reset();
        eventSystem = std::make_unique<Engine::UI::EventSystem>();
        eventSystem->Attach(*application);
        module = &eventSystem->AddInputModule<Brindell::UI::EventSystems::AdvancedStandaloneInputModule>();
        canvas = std::make_unique<Engine::UI::Canvas>();
        // Without scaling, canvas units equal screen pixels, so event coordinates can be compared
        // directly with element positions.
        canvas->scaleWithScreenSize = false;
        canvas->SetScreenSize(_width, _height);
        eventSystem->AddCanvas(*canvas);
        panel = &canvas->Root().AddChild("Panel");
        panel->rect.Stretch();
        panel->AddComponent<Engine::UI::Image>();
        // The callback reaches the canvas through this fixture, so no frame may run once the
        // canvas is gone.
        application->AddFrameCallback(Engine::FrameStage::Update, [this] { canvas->Update(); });
        canvas->Layout();
        // The first frame activates the module; input is processed from the next one.
        Frame();
    }

    void TearDown() override
    {
        // Objects go in the reverse order of their creation in Open: the canvas, then the event
        // system attached to the application, then the application itself.
        canvas.reset();
        eventSystem.reset();
        Engine::Input::Detach();
        application.reset();
        Engine::Application::targetFrameRate = m_previousRate;
        Engine::Device::ClearOverrides();
    }

    void Send(Engine::InputEventType _type, float _x, float _y, int _pointer = 0)
    {
        Engine::InputEvent event;
        event.type = _type;
        event.pointerId = _pointer;
        event.x = _x;
        event.y = _y;
        // Events are stamped with the backend's current time and only queued here; they take
        // effect when Frame runs.
        event.time = backend_->NowSeconds();
        backend_->Enqueue(event);
    }
    void Press(float _x, float _y, int _pointer = 0)
    {
        Send(Engine::InputEventType::PointerDown, _x, _y, _pointer);
    }
    void MoveTo(float _x, float _y, int _pointer = 0)
    {
        Send(Engine::InputEventType::PointerMove, _x, _y, _pointer);
    }
    void Release(float _x, float _y, int _pointer = 0)
    {
        Send(Engine::InputEventType::PointerUp, _x, _y, _pointer);
    }
    void Key(Engine::Key _key)
    {
        Engine::InputEvent event;
        event.type = Engine::InputEventType::KeyDown;
        event.key = _key;
        event.time = backend_->NowSeconds();
        backend_->Enqueue(event);
        Engine::InputEvent up = event;
        up.type = Engine::InputEventType::KeyUp;
        // The tiny offset moves the release past the frame that takes the key press, so a complete
        // keystroke needs two frames.
        up.time += 1e-6; // after this frame
        backend_->Enqueue(up);
    }
    void Frame(int _count = 1) { application->RunFrames(_count); }
    // Press, then release after _frames frames at the end of a straight path.
    void Tap(float _x, float _y)
    {
        // Press and release each get a frame of their own at the same point, so the presses of two
        // consecutive taps lie two frames apart.
        Press(_x, _y);
        Frame();
        Release(_x, _y);
        Frame();
    }

    // Members are destroyed from the last to the first, so even without TearDown the canvas and
    // the event system go before the application.
    std::unique_ptr<Engine::Application> application;
    Engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<Engine::UI::EventSystem> eventSystem;
    Brindell::UI::EventSystems::AdvancedStandaloneInputModule* module = nullptr;
    std::unique_ptr<Engine::UI::Canvas> canvas;
    Engine::UI::UIElement* panel = nullptr;

  private:
    int m_previousRate = 30;
};
