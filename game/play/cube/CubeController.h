// Turns a cube a quarter turn at a time between the 24 attitudes and slides it, each with a tween bound
// to the cube; it reports when a turn starts and when it has ended. The game cube and the menu's level
// cubes each carry one.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/levels/Token.h"
#include "game/play/cube/QuaternionsUtils.h"

#include <functional>
#include <glm/vec3.hpp>

namespace Brindell::Zintar2::Game
{

class CubeController : public Engine::Component
{
  public:
    static constexpr float DEFAULT_ANIMATION_DURATION = 0.25f;

    // Raised when a turn begins (after its delay) and when it has finished.
    Engine::Event<> OnRotationStarted;
    Engine::Event<> OnRotationEnded;

    int currentOrientationIndex = Utils::QuaternionsUtils::INITIAL_ORIENTATION_INDEX;
    Engine::Ease rotationEasing = Engine::Ease::InOutCubic;
    Engine::Ease translateEasing = Engine::Ease::InOutQuad;

    // One quarter turn toward the direction; the attitude index changes at once, the cube turns after
    // _delay over _duration (the default duration when negative). A token that is not a direction keeps
    // the attitude but still raises both events, so that a caller waiting for the end goes on.
    void Rotate(Levels::Generation::Token _direction, float _duration, float _delay);
    // Slides the cube's local position; the callback, when given, runs when the slide ends.
    void Translate(const glm::vec3& _position, float _duration,
                   std::function<void()> _onCompletecallback = {});
    void TranslateRelative(const glm::vec3& _amount, float _duration);

    // Puts the cube at an attitude at once (a level cube of the menu restoring its look).
    void SetOrientationImmediate(int _orientationIndex);

  protected:
    void Start() override;

  private:
    Engine::Sequence rotationSequence;
    Engine::Sequence translateSequence;
};

} // namespace Brindell::Zintar2::Game
