// Quarter turns and slides of a cube on tweens; the end of a turn always lands exactly on a table
// attitude, whatever the easing curve did on the way.
#include "game/play/cube/CubeController.h"

#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

namespace Brindell::Zintar2::Game
{

using Utils::QuaternionsUtils;

namespace
{
// A duration of 0 is kept as given; a negative one, such as -1, becomes 0.25 seconds.
float DurationOrDefault(float _duration)
{
    return _duration < 0.0f ? CubeController::DEFAULT_ANIMATION_DURATION : _duration;
}
} // namespace

void CubeController::Start()
{
    // The attitude table has to be filled before the index is checked and looked up below.
    QuaternionsUtils::InitializeQuaternions();
    if (!QuaternionsUtils::IsValidOrientationIndex(currentOrientationIndex))
        currentOrientationIndex = QuaternionsUtils::INITIAL_ORIENTATION_INDEX;
    GetTransform().SetRotation(QuaternionsUtils::Rotation(currentOrientationIndex));
}

void CubeController::SetOrientationImmediate(int _orientationIndex)
{
    if (!QuaternionsUtils::IsValidOrientationIndex(_orientationIndex))
        _orientationIndex = QuaternionsUtils::INITIAL_ORIENTATION_INDEX;
    currentOrientationIndex = _orientationIndex;
    GetTransform().SetRotation(QuaternionsUtils::Rotation(currentOrientationIndex));
}

void CubeController::Rotate(Levels::Generation::Token _direction, float _duration, float _delay)
{
    // The index moves before the cube does, so a second Rotate during the delay or the turn counts
    // from the new attitude, not from the one on screen.
    currentOrientationIndex = QuaternionsUtils::NeighbourIndex(currentOrientationIndex, _direction);
    const glm::quat target = QuaternionsUtils::Rotation(currentOrientationIndex);
    // The start attitude is shared through a pointer because the callback may be copied; each copy
    // then sees the value stored by the first tween step.
    Engine::Transform* transform = &GetTransform();
    // The turn starts from wherever the cube stands when the delay is over.
    auto start = std::make_shared<std::optional<glm::quat>>();
    Engine::Tween turn = Engine::Tweens::Float(
        0.0f, 1.0f, DurationOrDefault(_duration),
        [transform, start, target](float _progress)
        {
            if (!start->has_value())
                *start = transform->GetRotation();
            // Progress of 1 or more gives the table attitude itself, so rounding in slerp can't
            // build up over many turns.
            transform->SetRotation(_progress >= 1.0f ? target : glm::slerp(**start, target, _progress));
        });
    turn.SetEase(rotationEasing);
    Engine::GameObject* cube = &GetGameObject();
    rotationSequence = Engine::Tweens::NewSequence();
    rotationSequence.InsertCallback(_delay, [this] { OnRotationStarted.Raise(); });
    rotationSequence.Insert(_delay, turn);
    rotationSequence.OnComplete(
        [this, transform, target]
        {
            // The attitude is set once more before the event, so listeners find the cube exactly
            // in place.
            transform->SetRotation(target);
            OnRotationEnded.Raise();
        });
    // The callbacks hold raw pointers to the cube and its transform, hence the link to the cube's
    // object.
    rotationSequence.SetLink(cube);
}

void CubeController::Translate(const glm::vec3& _position, float _duration,
                               std::function<void()> _onCompletecallback)
{
    Engine::Tween slide = Engine::Tweens::LocalMove(GetTransform(), _position, DurationOrDefault(_duration));
    slide.SetEase(translateEasing);
    translateSequence = Engine::Tweens::NewSequence();
    translateSequence.Insert(0.0f, slide);
    translateSequence.OnComplete(
        [callback = std::move(_onCompletecallback)]
        {
            // The callback is empty by default, and calling an empty std::function would throw.
            if (callback)
                callback();
        });
    translateSequence.SetLink(&GetGameObject());
}

void CubeController::TranslateRelative(const glm::vec3& _amount, float _duration)
{
    // The target is worked out at the time of the call: from x = 2 an amount of 3 goes to 5.
    // Called during a slide, it adds to the position reached so far.
    Translate(GetTransform().GetLocalPosition() + _amount, _duration);
}

} // namespace Brindell::Zintar2::Game
