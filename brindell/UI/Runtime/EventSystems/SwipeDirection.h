// The direction of a recognised swipe, as the input module raises it; the values are stored in scene
// data and must not change.
#pragma once

#include <cstdint>

namespace Brindell::UI::EventSystems
{

enum class SwipeDirection : std::int32_t
{
    Up = 0,
    Down = 1,
    Right = 2,
    Left = 3,
};

} // namespace Brindell::UI::EventSystems
