// A tween of one value through a getter and a setter, from the value it reads when it starts (or a
// fixed start) to an end value (or by an offset when relative). A target object, when given, must
// still exist for the tween to run.
#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <optional>
#include <utility>

namespace Engine
{

template <class T> class ValueTweener final : public TweenCore
{
  public:
    ValueTweener(std::function<T()> _getter, std::function<void(T)> _setter, T _end, float _duration)
        : m_getter(std::move(_getter)), m_setter(std::move(_setter)), m_endSetting(_end),
          m_duration(_duration)
    {
    }

    void SetFixedStart(const T& _start) { m_fixedStart = _start; }
    void SetTarget(const Object* _target) { m_target = ObjectRef<Object>(const_cast<Object*>(_target)); }

    float Duration() const override { return m_duration; }
    bool IsTargetAlive() const override { return m_target.IsEmpty() || !m_target.IsDestroyed(); }

  protected:
    void OnFirstStart() override
    {
        if (!IsTargetAlive())
            return;
        m_start = m_fixedStart ? *m_fixedStart : (m_getter ? m_getter() : m_endSetting);
        m_end = relative ? TweenAdd(m_start, m_endSetting) : m_endSetting;
    }

    void ApplyAt(float _loopTime, int _loopIndex) override
    {
        if (!IsTargetAlive() || !m_setter)
            return;
        float progress = m_duration > 0.0f ? _loopTime / m_duration : 1.0f;
        if (loopType == LoopType::Yoyo && _loopIndex % 2 == 1)
            progress = 1.0f - progress;
        const float eased = EasedProgress(progress);
        if (loopType == LoopType::Incremental && _loopIndex > 0)
        {
            const T offset = TweenDelta(m_start, m_end, static_cast<float>(_loopIndex));
            m_setter(TweenLerp(TweenAdd(m_start, offset), TweenAdd(m_end, offset), eased));
            return;
        }
        m_setter(TweenLerp(m_start, m_end, eased));
    }

  private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    std::optional<T> m_fixedStart;
    ObjectRef<Object> m_target;
    T m_endSetting;
    T m_start{};
    T m_end{};
    float m_duration;
};

} // namespace Engine
