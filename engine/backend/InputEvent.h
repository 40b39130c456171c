// Raw input as a backend delivers it: pointers (mouse buttons and fingers), keys and window events.
// Every backend, the scripted headless one included, speaks only this.
#pragma once

#include <string>

namespace Engine
{

enum class InputEventType
{
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll,
    KeyDown,
    KeyUp,
    WindowResized,
    FocusChanged,
    // The window was minimised or hidden (paused) or shown again; on a phone, sent to the background.
    PauseChanged,
    Quit,
};

// The keys the game reacts to; everything else arrives as Other with its backend code.
enum class Key
{
    Other,
    Up,
    Down,
    Left,
    Right,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F12,
};

struct InputEvent
{
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0; // -1, -2, -3: mouse buttons left, right, middle; 0 and up: fingers
    float x = 0.0f;    // pixels from the left of the window
    float y = 0.0f;    // pixels from the bottom of the window
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    Key key = Key::Other;
    int keyCode = 0;
    bool repeat = false;
    bool focused = true;
    bool paused = false; // PauseChanged
    int width = 0;       // WindowResized
    int height = 0;
    double time = 0.0; // backend clock, seconds
};

} // namespace Engine
