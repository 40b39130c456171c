// What the application needs of a platform: a clock, events, a frame to present and the screen.
#pragma once

#include "engine/backend/InputEvent.h"

#include <string>
#include <vector>

namespace Engine
{

struct ScreenInfo
{
    int width = 1280;
    int height = 720;
    float dpi = 160.0f;
    // Safe area in pixels, origin bottom left.
    float safeX = 0.0f;
    float safeY = 0.0f;
    float safeWidth = 1280.0f;
    float safeHeight = 720.0f;
};

struct BackendSettings
{
    std::string title = "Zintar 2";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    // Drawn off screen with no window to see (a tool that only saves pictures): no display needed.
    bool offscreen = false;
    // Time moves one frame per frame as without a window, however long a frame takes to draw: a
    // recorded run in the window plays exactly as it does headless.
    bool steppedClock = false;
    // Whether the window system's focus changes are passed on. An unattended run (a replay, the
    // auto-player) plays on when another window takes the focus, which nobody would give back to it.
    bool followsWindowFocus = true;
};

class Backend
{
  public:
    virtual ~Backend() = default;

    // False, with a logged reason, when the platform cannot be opened (no display, no GL).
    virtual bool Open(const BackendSettings& _settings) = 0;
    // Why the last Open failed, in a sentence a player can act on; empty when it did not.
    virtual std::string OpenFailure() const { return {}; }
    virtual void Close() {}

    // Monotonic seconds.
    virtual double NowSeconds() = 0;
    // Called once a frame before the frame runs; appends what happened since the last call.
    virtual void PollEvents(std::vector<InputEvent>& _events) = 0;
    virtual void Present() {}
    // Waits out the rest of a frame of _frameSeconds that began at _frameStart.
    virtual void WaitForNextFrame(double _frameStart, double _frameSeconds) = 0;

    virtual ScreenInfo Screen() const = 0;
    virtual bool IsHeadless() const = 0;
    virtual std::string Name() const = 0;

    // The system's preferred locales, best first, as language tags ("en-GB", "fa", "zh-Hant-TW").
    virtual std::vector<std::string> PreferredLocales() const { return {"en-US"}; }
    // Whether frames are drawn with OpenGL (a current 3.3 core context exists after Open).
    virtual bool HasGraphics() const { return false; }
    virtual bool HasMouse() const { return true; }
    virtual bool HasTouch() const { return false; }
};

} // namespace Engine
