// A keyframed curve of one float over time: each key has a value and the slopes that enter and leave
// it, and the curve between two keys is the cubic that meets both values and both slopes. Before the
// first key and after the last one the curve holds their values.
#pragma once

#include <vector>

namespace Engine
{

struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve
{
  public:
    AnimationCurve() = default;
    // The keys are sorted by time; keys at the same time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> _keys);

    // A straight line from (_timeStart, _valueStart) to (_timeEnd, _valueEnd).
    static AnimationCurve Linear(float _timeStart, float _valueStart, float _timeEnd, float _valueEnd);
    // A flat curve at _value between the two times.
    static AnimationCurve Constant(float _timeStart, float _timeEnd, float _value);

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    // Adds a key in time order; returns its index.
    int AddKey(const Keyframe& _key);
    // 0 for a curve without keys.
    float Evaluate(float _time) const;

    bool operator==(const AnimationCurve&) const = default;

  private:
    std::vector<Keyframe> m_keys;
};

} // namespace Engine
