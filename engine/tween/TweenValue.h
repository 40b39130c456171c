// The arithmetic a tween needs of the values it moves (floats, glm vectors, colours): a step from one
// value towards another, unclamped so that Back and Elastic curves can overshoot.
#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

template <class T> T TweenLerp(const T& _from, const T& _to, float _t)
{
    return _from + (_to - _from) * _t;
}
template <class T> T TweenAdd(const T& _a, const T& _b)
{
    return _a + _b;
}
template <class T> T TweenDelta(const T& _from, const T& _to, float _times)
{
    return (_to - _from) * _times;
}

template <> inline Color TweenLerp(const Color& _from, const Color& _to, float _t)
{
    return {_from.r + (_to.r - _from.r) * _t, _from.g + (_to.g - _from.g) * _t,
            _from.b + (_to.b - _from.b) * _t, _from.a + (_to.a - _from.a) * _t};
}
template <> inline Color TweenAdd(const Color& _a, const Color& _b)
{
    return {_a.r + _b.r, _a.g + _b.g, _a.b + _b.b, _a.a + _b.a};
}
template <> inline Color TweenDelta(const Color& _from, const Color& _to, float _times)
{
    return {(_to.r - _from.r) * _times, (_to.g - _from.g) * _times, (_to.b - _from.b) * _times,
            (_to.a - _from.a) * _times};
}

} // namespace Engine
