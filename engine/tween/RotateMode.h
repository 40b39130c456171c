// How a rotation tween turns: the shortest way to the end orientation, or through the Euler angles as
// given, so that a turn of 360 degrees or more really spins.
#pragma once

namespace Engine
{

enum class RotateMode
{
    Fast,
    FastBeyond360,
};

} // namespace Engine
