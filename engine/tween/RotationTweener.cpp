/*
 * Moves a rotation from where it stands at the first start to its end setting. The first start
 * reads the rotation once and derives the end from it, as angles and as a quaternion. Each step
 * works from those stored values, not from the current rotation, and writes in the same world or
 * local space.
 */
#include "engine/tween/RotationTweener.h"

namespace Engine
{

RotationTweener::RotationTweener(Transform& _target, const glm::vec3& _endDegrees, float _duration,
                                 RotateMode _mode, bool _local)
    : m_target(&_target.GetGameObject()), m_endSetting(_endDegrees), m_duration(_duration), m_mode(_mode),
      m_local(_local)
{
}

glm::quat RotationTweener::Read() const
{
    const Transform& transform = m_target->GetTransform();
    return m_local ? transform.GetLocalRotation() : transform.GetRotation();
}

void RotationTweener::Write(const glm::quat& _rotation) const
{
    Transform& transform = m_target->GetTransform();
    if (m_local)
        transform.SetLocalRotation(_rotation);
    else
        transform.SetRotation(_rotation);
}

void RotationTweener::OnFirstStart()
{
    if (!m_target)
        return;
    m_startRotation = Read();
    m_startDegrees = Transform::ToEulerAngles(m_startRotation);
    m_endDegrees = relative ? m_startDegrees + m_endSetting : m_endSetting;
    m_endRotation = Transform::Euler(m_endDegrees);
}

void RotationTweener::ApplyAt(float _loopTime, int _loopIndex)
{
    if (!m_target)
        return;
    float progress = m_duration > 0.0f ? _loopTime / m_duration : 1.0f;
    if (loopType == LoopType::Yoyo && _loopIndex % 2 == 1)
        progress = 1.0f - progress;
    const float eased = EasedProgress(progress);
    // Blending angles keeps whole turns that quaternions would lose, and lets each incremental
    // loop go on from the last: from 0 to 90, loop 2 runs from 180 to 270.
    if (m_mode == RotateMode::FastBeyond360 || loopType == LoopType::Incremental)
    {
        const glm::vec3 turn = m_endDegrees - m_startDegrees;
        const glm::vec3 start = loopType == LoopType::Incremental
                                    ? m_startDegrees + turn * static_cast<float>(_loopIndex)
                                    : m_startDegrees;
        Write(Transform::Euler(start + turn * eased));
        return;
    }
    // Slerp takes the shorter arc: 0 to 270 about one axis goes 90 the other way.
    Write(glm::slerp(m_startRotation, m_endRotation, eased));
}

} // namespace Engine
