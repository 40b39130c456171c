// Scripted input for unattended runs: a text file of timed pointer, key and quit events that the
// game receives exactly as if a player had produced them.
//
//   # seconds since the first screen showed (the end of the loading screen), then the event
//   0.5 key up            (up, down, left, right, space, escape, return; pressed and released)
//   1.0 press 640 360     (pixels from the window's left and top; an optional pointer id follows)
//   1.1 move 700 360
//   1.2 release 760 360
//   2.0 focus off         (the window loses its focus; "focus on" gives it back)
//   2.5 minimise          (the window goes to the background; "restore" brings it back)
//   3.0 quit
#pragma once

#include "engine/backend/InputEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Zintar2Game
{

// The events in time order; nothing and a message naming the line when a line does not read.
std::optional<std::vector<Engine::InputEvent>> ParseInputScript(const std::string& _text,
                                                                std::string& _error);

} // namespace Zintar2Game
