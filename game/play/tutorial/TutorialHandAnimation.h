// The gestures the tutorial's hand shows, and what its animation reports while it plays.
#pragma once

#include <cstdint>
#include <string_view>

namespace Brindell::Zintar2::Tutorial
{

// The names are also the hand's animation triggers.
enum class TutorialHandAnimation : std::int32_t
{
    SwipeLeft = 0,
    SwipeNotLeft = 1,
    Touch = 2,
};

enum class TutorialHandEvent : std::int32_t
{
    // The finger meets the screen.
    Touch = 1,
};

constexpr std::string_view TriggerName(TutorialHandAnimation _animation)
{
    switch (_animation)
    {
    case TutorialHandAnimation::SwipeLeft:
        return "SwipeLeft";
    case TutorialHandAnimation::SwipeNotLeft:
        return "SwipeNotLeft";
    case TutorialHandAnimation::Touch:
        return "Touch";
    }
    return "";
}

} // namespace Brindell::Zintar2::Tutorial
