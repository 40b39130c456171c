// Where tweens are made. Each one is handed to the current tween manager and returned as a handle to
// configure (SetEase, SetDelay, SetLoops, SetLink, OnComplete...). Without a tween manager the handle
// is dead and the failure logged. Transform tweens die quietly with their transform's object.
//
//   Tweens::LocalMoveY(panel.GetTransform(), 0.0f, 0.25f).SetEase(Ease::OutBack).SetLink(&panel);
//   Sequence fade = Tweens::NewSequence();
//   fade.Append(Tweens::To(getAlpha, setAlpha, 0.0f, 0.25f)).AppendCallback(hide).SetLink(this);
#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine
{

class Tweens
{
  public:
    // Any value with a getter and a setter: float, glm::vec2, glm::vec3, glm::vec4 or Color. The tween
    // cannot know what they reach: link it to the object that owns the value.
    template <class T, class Getter, class Setter>
    static Tween To(Getter&& _getter, Setter&& _setter, const T& _end, float _duration)
    {
        auto tween = std::make_shared<ValueTweener<T>>(std::function<T()>(std::forward<Getter>(_getter)),
                                                       std::function<void(T)>(std::forward<Setter>(_setter)),
                                                       _end, _duration);
        return Register(tween);
    }

    // A value that exists only in the callback, from a fixed start.
    static Tween Float(float _from, float _to, float _duration, std::function<void(float)> _setter);
    // Runs the callback once after _delay seconds (real seconds unless told otherwise).
    static Tween DelayedCall(float _delay, std::function<void()> _callback, bool _ignoreTimeScale = true);

    static Tween Move(Transform& _transform, const glm::vec3& _end, float _duration);
    static Tween MoveX(Transform& _transform, float _end, float _duration)
    {
        return MoveAxis(_transform, 0, _end, _duration, false);
    }
    static Tween MoveY(Transform& _transform, float _end, float _duration)
    {
        return MoveAxis(_transform, 1, _end, _duration, false);
    }
    static Tween MoveZ(Transform& _transform, float _end, float _duration)
    {
        return MoveAxis(_transform, 2, _end, _duration, false);
    }
    static Tween LocalMove(Transform& _transform, const glm::vec3& _end, float _duration);
    static Tween LocalMoveX(Transform& _transform, float _end, float _duration)
    {
        return MoveAxis(_transform, 0, _end, _duration, true);
    }
    static Tween LocalMoveY(Transform& _transform, float _end, float _duration)
    {
        return MoveAxis(_transform, 1, _end, _duration, true);
    }
    static Tween LocalMoveZ(Transform& _transform, float _end, float _duration)
    {
        return MoveAxis(_transform, 2, _end, _duration, true);
    }
    // To Euler angles in degrees.
    static Tween Rotate(Transform& _transform, const glm::vec3& _endDegrees, float _duration,
                        RotateMode _mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& _transform, const glm::vec3& _endDegrees, float _duration,
                             RotateMode _mode = RotateMode::Fast);
    static Tween Scale(Transform& _transform, const glm::vec3& _end, float _duration);
    static Tween Scale(Transform& _transform, float _end, float _duration)
    {
        return Scale(_transform, glm::vec3(_end), _duration);
    }

    static Sequence NewSequence();

  private:
    static Tween MoveAxis(Transform& _transform, int _axis, float _end, float _duration, bool _local);
    static Tween Register(const std::shared_ptr<TweenCore>& _tween);
};

} // namespace Engine
