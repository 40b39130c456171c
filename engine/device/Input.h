// This frame's input as the interface reads it: touches with phases, the mouse, keys and the two
// navigation axes. Backend events are buffered as they arrive and become the frame's state at
// the frame's input stage, so that a finger changes phase at most once a frame.
#pragma once

#include "engine/backend/InputEvent.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine
{

class Application;

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    bool indirect = false; // a remote touch surface, not the screen
};

class Input
{
  public:
    // Listens to the application's events and refreshes at its input stage; one application at a time.
    static void Attach(Application& _application);
    static void Detach();

    static void HandleEvent(const InputEvent& _event);
    // Turns the buffered events into this frame's state.
    static void BeginFrame();
    // Forgets everything (tests).
    static void Reset();

    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    static glm::vec2 MousePosition();
    static glm::vec2 MouseScrollDelta();
    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int _button);
    static bool GetMouseButtonDown(int _button);
    static bool GetMouseButtonUp(int _button);

    static bool GetKey(Key _key);
    static bool GetKeyDown(Key _key);
    static bool GetKeyUp(Key _key);
    // A key by its character code went down this frame ('b' for the B key), for the keys that have no
    // name of their own.
    static bool GetKeyCodeDown(int _keyCode);
    // "Horizontal" and "Vertical" from the arrow keys (-1, 0 or 1); "Submit" (Return), "Cancel" (Escape).
    static float GetAxisRaw(const std::string& _axis);
    static bool GetButtonDown(const std::string& _button);
    // The Android back button arrives as Escape.
    static bool BackButtonDown() { return GetKeyDown(Key::Escape); }
};

} // namespace Engine
