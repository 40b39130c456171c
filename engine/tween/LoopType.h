// How a looping tween starts each new loop: from its start again, back the way it came, or on from
// where the last loop ended.
#pragma once

namespace Engine
{

enum class LoopType
{
    Restart,
    Yoyo,
    Incremental,
};

} // namespace Engine
