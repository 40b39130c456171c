// Turns a transform's rotation (world or local) to Euler angles in degrees, the short way or through
// the angles themselves; relative adds the angles to the start.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenCore.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine
{

class RotationTweener final : public TweenCore
{
  public:
    RotationTweener(Transform& _target, const glm::vec3& _endDegrees, float _duration, RotateMode _mode,
                    bool _local);

    float Duration() const override { return m_duration; }
    bool IsTargetAlive() const override { return static_cast<bool>(m_target); }

  protected:
    void OnFirstStart() override;
    void ApplyAt(float _loopTime, int _loopIndex) override;

  private:
    glm::quat Read() const;
    void Write(const glm::quat& _rotation) const;

    ObjectRef<GameObject> m_target;
    glm::vec3 m_endSetting;
    glm::vec3 m_startDegrees{0.0f};
    glm::vec3 m_endDegrees{0.0f};
    glm::quat m_startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_duration;
    RotateMode m_mode;
    bool m_local;
};

} // namespace Engine
