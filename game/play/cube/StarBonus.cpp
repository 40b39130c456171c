/*
 * Builds the tweens that make a star appear, flash and fly along a cubic Bezier curve.
 * CreateBezier fixes the four control points and the anchor size from the star's present position,
 * so it must run before the GetAnimation flight starts. Each flight step then sets position,
 * stored rotation and size from one progress value. The sequences capture this object and are
 * linked to owner, so owner should be assigned before they are built.
 */
#include "game/play/cube/StarBonus.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Brindell::Zintar2::Game
{

void StarBonus::SetAlpha(float _alpha)
{
    // Without a container the fades have no effect, but movement and scaling still run.
    if (container != nullptr)
        container->alpha = _alpha;
}

void StarBonus::SetScale(float _scale)
{
    Element().rect.localScale = glm::vec3(_scale, _scale, 1.0f);
}

void StarBonus::CreateBezier(const glm::vec2& _anchorPosition, const glm::vec2& _anchorSize, float _deadAngle,
                             float _tangentStartDistance, float _tangentEndDistance)
{
    const glm::vec2 start = Element().rect.anchoredPosition;
    const glm::vec2 toAnchor = _anchorPosition - start;
    const float towards = std::atan2(toAnchor.y, toAnchor.x);
    // The start tangent leaves in any direction but a cone of the dead angle around the way to the anchor.
    const float dead = glm::radians(_deadAngle) * 0.5f;
    // Starts at one edge of the dead cone and sweeps round to the other. A dead angle of 90 gives
    // 45 to 315 degrees from the way to the anchor, and 360 leaves only the direction straight
    // away from it.
    const float angle = towards + dead + Engine::Random::Range(0.0f, 2.0f * 3.14159265f - 2.0f * dead);
    const glm::vec2 startTangent = glm::vec2(std::cos(angle), std::sin(angle)) * _tangentStartDistance;
    // Puts the last control point on the +y side of the anchor, so with a positive distance the
    // star arrives moving towards -y.
    const glm::vec2 endTangent = glm::vec2(0.0f, 1.0f) * _tangentEndDistance;
    path = {start, start + startTangent, _anchorPosition + endTangent, _anchorPosition};
    anchorSize = _anchorSize;
}

// The weights add up to 1; at 0.5 they are 1/8, 3/8, 3/8 and 1/8. The share is not clamped, so a
// value outside 0 to 1 continues the curve beyond its ends.
glm::vec2 StarBonus::PathPoint(float _percent) const
{
    const float t = _percent;
    const float u = 1.0f - t;
    return path[0] * (u * u * u) + path[1] * (3.0f * u * u * t) + path[2] * (3.0f * u * t * t) +
           path[3] * (t * t * t);
}

float StarBonus::GetRotation(float _percent) const
{
    const float t = _percent;
    const float u = 1.0f - t;
    // The derivative of the PathPoint curve, which gives the direction of travel.
    const glm::vec2 tangent = (path[1] - path[0]) * (3.0f * u * u) + (path[2] - path[1]) * (6.0f * u * t) +
                              (path[3] - path[2]) * (3.0f * t * t);
    // A vanishing tangent has no direction, for instance at the start when the start tangent
    // distance is 0.
    if (glm::length(tangent) < 1e-6f)
        return 0.0f;
    // Measured from +y, counter-clockwise positive: travel along +x gives -90 and along -x gives
    // 90.
    return glm::degrees(std::atan2(-tangent.x, tangent.y));
}

Engine::Sequence StarBonus::ScaleAppear(float _delay)
{
    // Set now and not by the tweens, so the star stays unseen during the delay.
    SetAlpha(0.0f);
    SetScale(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(_delay,
                    Engine::Tweens::Float(0.0f, 1.0f, 0.25f, [this](float _value) { SetAlpha(_value); })
                        .SetEase(Engine::Ease::InQuad));
    sequence.Insert(_delay,
                    Engine::Tweens::Float(0.0f, 1.0f, 0.25f, [this](float _value) { SetScale(_value); })
                        .SetEase(Engine::Ease::InQuad));
    sequence.SetLink(owner);
    return sequence;
}

Engine::Sequence StarBonus::Scale(float _delay)
{
    SetAlpha(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(_delay,
                    Engine::Tweens::Float(0.0f, 0.5f, 0.1f, [this](float _value) { SetAlpha(_value); })
                        .SetEase(Engine::Ease::InQuad));
    // Starts as the fade-in ends, and 0.1 + 0.15 matches the 0.25 of the growth. With a delay of
    // 0.2 the flash peaks at 0.3 and is gone at 0.45.
    sequence.Insert(_delay + 0.1f,
                    Engine::Tweens::Float(0.5f, 0.0f, 0.15f, [this](float _value) { SetAlpha(_value); })
                        .SetEase(Engine::Ease::OutQuad));
    sequence.Insert(_delay,
                    Engine::Tweens::Float(1.0f, 2.1f, 0.25f, [this](float _value) { SetScale(_value); })
                        .SetEase(Engine::Ease::InQuad));
    sequence.SetLink(owner);
    return sequence;
}

Engine::Sequence StarBonus::GetAnimation(float _duration, std::function<float(float)> _curve)
{
    SetAlpha(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0.0f, Engine::Tweens::Float(0.0f, 1.0f, 0.15f, [this](float _value) { SetAlpha(_value); })
                              .SetEase(Engine::Ease::OutQuad));
    Engine::Tween flight =
        Engine::Tweens::Float(0.0f, 1.0f, _duration,
                              [this](float _progress)
                              {
                                  Element().rect.anchoredPosition = PathPoint(_progress);
                                  rotation = GetRotation(_progress);
                                  // A custom curve may overshoot. The position follows it, but the
                                  // size stays between InitialSize and half the anchor's size:
                                  // with both at 64, it goes from 64 through 48 to 32.
                                  const float clamped = std::fmin(std::fmax(_progress, 0.0f), 1.0f);
                                  Element().rect.sizeDelta =
                                      InitialSize + (anchorSize * 0.5f - InitialSize) * clamped;
                              });
    // An empty function cannot be called as an ease, so the built-in one takes its place.
    if (_curve)
        flight.SetEase(std::move(_curve));
    else
        flight.SetEase(Engine::Ease::InOutQuad);
    sequence.Insert(0.0f, flight);
    sequence.SetLink(owner);
    return sequence;
}

} // namespace Brindell::Zintar2::Game
