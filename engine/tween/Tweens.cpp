/*
 * Builds tweens from getters, setters and end values, and passes them through Register, which
 * gives them the default ease and adds them to the current manager. Object tweens capture a
 * checked handle instead of the transform, and also name the object as their target, so the
 * manager can end them once it is gone. Start values are read when the tween first runs, not when
 * it is made.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/SequenceCore.h"

namespace Engine
{
namespace
{
// The transform is reached through a handle on its object, so that a tween outliving it does nothing.
std::shared_ptr<ValueTweener<glm::vec3>> TransformTween(Transform& _transform, const glm::vec3& _end,
                                                        float _duration, glm::vec3 (*_read)(const Transform&),
                                                        void (*_write)(Transform&, const glm::vec3&))
{
    // Both lambdas copy this handle, since a captured reference to the transform could outlive it.
    ObjectRef<GameObject> target(&_transform.GetGameObject());
    auto tween = std::make_shared<ValueTweener<glm::vec3>>(
        [target, _read] { return target ? _read(target->GetTransform()) : glm::vec3(0.0f); },
        [target, _write](glm::vec3 _value)
        {
            if (target)
                _write(target->GetTransform(), _value);
        },
        _end, _duration);
    // The checks in the lambdas only prevent access to a lost object; the target is what lets the
    // manager kill the tween.
    tween->SetTarget(target.Get());
    return tween;
}
} // namespace

Tween Tweens::Register(const std::shared_ptr<TweenCore>& _tween)
{
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr)
    {
        Log::Error("Tweens: there is no tween manager; the tween does not run");
        // A default handle has no state behind it, so chained setters on it do nothing.
        return Tween();
    }
    // The default ease overwrites whatever the tween had, so a caller's own ease has to be set on
    // the returned handle. Sequences keep the linear ease from their constructor, so their
    // timeline is not bent.
    if (dynamic_cast<SequenceCore*>(_tween.get()) == nullptr)
        _tween->ease = TweenManager::defaultEase;
    manager->Add(_tween);
    // The handle is weak; the manager's list is what keeps the tween alive after this returns.
    return Tween(_tween);
}

Tween Tweens::Float(float _from, float _to, float _duration, std::function<void(float)> _setter)
{
    auto tween = std::make_shared<ValueTweener<float>>(nullptr, std::move(_setter), _to, _duration);
    // With no getter and no fixed start, the tween would take its end value as its start and never
    // move.
    tween->SetFixedStart(_from);
    return Register(tween);
}

Tween Tweens::DelayedCall(float _delay, std::function<void()> _callback, bool _ignoreTimeScale)
{
    // A zero-length tween with no setter: once the delay has passed, the first step reaches its
    // end and runs onComplete. With a 0.5 s delay and 0.2 s frames the callback runs on the third
    // step, at 0.6 s. A delay of 0 still waits for a later frame, because the manager skips tweens
    // made in the current one.
    auto tween = std::make_shared<ValueTweener<float>>(nullptr, nullptr, 0.0f, 0.0f);
    tween->delay = std::max(0.0f, _delay);
    tween->ignoreTimeScale = _ignoreTimeScale;
    tween->onComplete = std::move(_callback);
    return Register(tween);
}

Tween Tweens::Move(Transform& _transform, const glm::vec3& _end, float _duration)
{
    // These lambdas capture nothing, so they convert to the plain function pointers TransformTween
    // takes.
    return Register(TransformTween(
        _transform, _end, _duration, [](const Transform& _t) { return _t.GetPosition(); },
        [](Transform& _t, const glm::vec3& _value) { _t.SetPosition(_value); }));
}

Tween Tweens::LocalMove(Transform& _transform, const glm::vec3& _end, float _duration)
{
    return Register(TransformTween(
        _transform, _end, _duration, [](const Transform& _t) { return _t.GetLocalPosition(); },
        [](Transform& _t, const glm::vec3& _value) { _t.SetLocalPosition(_value); }));
}

// _axis indexes the vector directly and must be 0, 1 or 2.
Tween Tweens::MoveAxis(Transform& _transform, int _axis, float _end, float _duration, bool _local)
{
    ObjectRef<GameObject> target(&_transform.GetGameObject());
    auto read = [target, _local]
    {
        if (!target)
            return glm::vec3(0.0f);
        return _local ? target->GetTransform().GetLocalPosition() : target->GetTransform().GetPosition();
    };
    // Only the one axis moves: the others keep whatever they are when each step lands.
    auto tween =
        std::make_shared<ValueTweener<float>>([read, _axis] { return read()[_axis]; },
                                              [target, read, _axis, _local](float _value)
                                              {
                                                  if (!target)
                                                      return;
                                                  // Reading the position again at each step lets
                                                  // tweens on different axes run together: an X tween
                                                  // does not undo what a Y tween has just written.
                                                  glm::vec3 position = read();
                                                  position[_axis] = _value;
                                                  if (_local)
                                                      target->GetTransform().SetLocalPosition(position);
                                                  else
                                                      target->GetTransform().SetPosition(position);
                                              },
                                              _end, _duration);
    tween->SetTarget(target.Get());
    return Register(tween);
}

Tween Tweens::Rotate(Transform& _transform, const glm::vec3& _endDegrees, float _duration, RotateMode _mode)
{
    // The last argument is false here and true in LocalRotate; the two calls are otherwise alike.
    return Register(std::make_shared<RotationTweener>(_transform, _endDegrees, _duration, _mode, false));
}

Tween Tweens::LocalRotate(Transform& _transform, const glm::vec3& _endDegrees, float _duration,
                          RotateMode _mode)
{
    return Register(std::make_shared<RotationTweener>(_transform, _endDegrees, _duration, _mode, true));
}

Tween Tweens::Scale(Transform& _transform, const glm::vec3& _end, float _duration)
{
    // When made relative, the end is added and not multiplied: a scale of 2 with an end of 0.5
    // goes to 2.5.
    return Register(TransformTween(
        _transform, _end, _duration, [](const Transform& _t) { return _t.GetLocalScale(); },
        [](Transform& _t, const glm::vec3& _value) { _t.SetLocalScale(_value); }));
}

Sequence Tweens::NewSequence()
{
    auto sequence = std::make_shared<SequenceCore>();
    Tween registered = Register(sequence);
    // Register returns an inactive handle when there is no manager. An empty Sequence is then
    // returned, so callers don't fill a timeline that nothing steps.
    return registered.IsActive() ? Sequence(sequence) : Sequence();
}

} // namespace Engine
