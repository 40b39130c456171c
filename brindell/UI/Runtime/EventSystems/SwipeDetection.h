// The axes a swipe handler listens to; stored in scene data by value.
#pragma once

namespace Brindell::UI::EventSystems
{

enum class SwipeDetection
{
    All = 0,
    Vertical = 1,
    Horizontal = 2,
};

} // namespace Brindell::UI::EventSystems
