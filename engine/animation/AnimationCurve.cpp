/*
 * Keeps keys ordered by time and evaluates the curve between neighbouring ones. The constructor
 * sorts and AddKey inserts in place, because Evaluate finds its segment by binary search and would
 * pick wrong keys from an unsorted list.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <iterator>

namespace Engine
{

AnimationCurve::AnimationCurve(std::vector<Keyframe> _keys) : m_keys(std::move(_keys))
{
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& _a, const Keyframe& _b) { return _a.time < _b.time; });
}

AnimationCurve AnimationCurve::Linear(float _timeStart, float _valueStart, float _timeEnd, float _valueEnd)
{
    const float span = _timeEnd - _timeStart;
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = span != 0.0f ? (_valueEnd - _valueStart) / span : 0.0f;
    return AnimationCurve({{_timeStart, _valueStart, slope, slope}, {_timeEnd, _valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float _timeStart, float _timeEnd, float _value)
{
    return AnimationCurve({{_timeStart, _value, 0.0f, 0.0f}, {_timeEnd, _value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const Keyframe& _key)
{
    // Finds the first later key, so a new key goes after those already at its time: adding time 1
    // to keys at 0, 1 and 2 returns index 2.
    const auto at =
        std::upper_bound(m_keys.begin(), m_keys.end(), _key.time,
                         [](float _time, const Keyframe& _existing) { return _time < _existing.time; });
    return static_cast<int>(std::distance(m_keys.begin(), m_keys.insert(at, _key)));
}

float AnimationCurve::Evaluate(float _time) const
{
    if (m_keys.empty())
        return 0.0f;
    if (_time <= m_keys.front().time)
        return m_keys.front().value;
    if (_time >= m_keys.back().time)
        return m_keys.back().value;
    // The checks above leave a time strictly inside the curve, so next is neither the first key
    // nor the end. Of several keys at exactly this time, the last one starts the segment.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), _time,
                                       [](float _at, const Keyframe& _key) { return _at < _key.time; });
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const float span = to.time - from.time;
    if (span <= 0.0f)
        return to.value;
    // The share of the segment covered, from 0 up to 1. For Linear(0, 0, 2, 10) at time 1, u is
    // 0.5 and the terms below give 0 + 1.25 + 5 - 1.25 = 5.
    const float u = (_time - from.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Cubic Hermite: both values and both slopes (scaled to the segment) are met.
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * from.value + (u3 - 2.0f * u2 + u) * span * from.outTangent +
           (-2.0f * u3 + 3.0f * u2) * to.value + (u3 - u2) * span * to.inTangent;
}

} // namespace Engine
