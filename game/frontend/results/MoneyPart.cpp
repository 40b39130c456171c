/*
 * Builds a randomly bent curve from the part's present position to the counter, then moves, turns
 * and resizes the part along it. CreateBezier has to run first, since it stores the trajectory and
 * the anchor that the tween's updates read. Positions are handled on the canvas and converted
 * through the parent's centre and scale.
 */
#include "game/frontend/results/MoneyPart.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
constexpr float DEGREES = 180.0f / 3.14159265358979f;
}

glm::vec2 MoneyPart::WorldCentre(const Engine::UI::UIElement& _element)
{
    return _element.WorldRect().Center();
}

glm::vec2 MoneyPart::WorldPosition() const
{
    const Engine::UI::UIElement* parent = Element().Parent();
    if (parent == nullptr)
        return Element().rect.anchoredPosition;
    // The parts hang from the middle of their container.
    return parent->WorldRect().Center() + Element().rect.anchoredPosition * parent->WorldScale();
}

void MoneyPart::SetWorldPosition(const glm::vec2& _position)
{
    const Engine::UI::UIElement* parent = Element().Parent();
    if (parent == nullptr)
    {
        Element().rect.anchoredPosition = _position;
        return;
    }
    // The inverse of WorldPosition; the floor keeps a parent scaled to zero from causing a
    // division by zero.
    const glm::vec2 scale = glm::max(parent->WorldScale(), glm::vec2(1e-6f));
    Element().rect.anchoredPosition = (_position - parent->WorldRect().Center()) / scale;
}

void MoneyPart::CreateBezier(Engine::UI::UIElement* _attractAnchor, float _deadAngle,
                             float _tangentStartDistance, float _tangentEndDistance)
{
    attractAnchor = _attractAnchor;
    const glm::vec3 p(WorldPosition(), 0.0f);
    const glm::vec3 a(_attractAnchor != nullptr ? WorldCentre(*_attractAnchor) : glm::vec2(p), 0.0f);
    // The start leaves in any direction but a cone around straight down, turned by where the anchor is.
    const float start = Engine::Random::Range(_deadAngle * 0.5f - 90.0f, 270.0f - _deadAngle * 0.5f);
    // Both vectors start at the canvas origin. For a start at height 0 and an anchor at (300, 300)
    // the turn is 45 degrees. The clamp keeps rounding from pushing acos out of its domain.
    const glm::vec3 level(a.x, p.y, p.z);
    const float lengths = glm::length(level) * glm::length(a);
    const float turn =
        lengths < 1e-15f ? 0.0f : std::acos(std::clamp(glm::dot(level, a) / lengths, -1.0f, 1.0f)) * DEGREES;
    const float distance = Engine::Random::Range(_tangentStartDistance, 1.5f * _tangentStartDistance);
    const float angle = (start - turn) / DEGREES;
    const glm::vec3 tangentStart(p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), p.z);
    glm::vec3 tangentEnd = a;
    const float toStart = glm::distance(p, a);
    // The handle sits _tangentEndDistance from the anchor towards the start, but not beyond it:
    // with 200, a start 600 away puts it a third of the way back, and a start 150 away puts it on
    // the start.
    if (toStart == 0.0f || (_tangentEndDistance >= 0.0f && toStart <= _tangentEndDistance))
        tangentEnd = p;
    else
        tangentEnd = a + _tangentEndDistance * (p - a) / toStart;
    trajectory.UpdatePath(p, tangentStart, tangentEnd, a);
    BezierLength = trajectory.GetLength(0.0f, 1.0f);
}

Engine::Tween MoneyPart::GetTrajectoryTween(float _duration, std::function<float(float)> _curve)
{
    // The tween holds this part by pointer, so the part has to outlive it.
    Engine::Tween flight = Engine::Tweens::Float(
        0.0f, 1.0f, _duration, [this](float _progress) { UpdatePositionAndSize(_progress); });
    if (_curve)
        flight.SetEase(std::move(_curve));
    return flight;
}

void MoneyPart::UpdatePositionAndSize(float _percent)
{
    SetWorldPosition(glm::vec2(trajectory.GetPointAtPercent(_percent)));
    if (image != nullptr)
        image->rotation = GetRotation(_percent);
    // The flight ends at half the anchor's size: from 64, an anchor of 40 gives 20 on landing and
    // 42 halfway.
    const glm::vec2 landing = attractAnchor != nullptr ? attractAnchor->rect.sizeDelta * 0.5f : InitialSize;
    Element().rect.sizeDelta = InitialSize + (landing - InitialSize) * std::clamp(_percent, 0.0f, 1.0f);
}

float MoneyPart::GetRotation(float _percent) const
{
    const glm::vec3 heading = trajectory.GetTangent2AtPercent(_percent);
    if (glm::length(glm::vec2(heading)) < 1e-6f)
        return 0.0f;
    // atan2 gives 90 for a path going straight up, which must leave the picture unturned.
    return std::atan2(heading.y, heading.x) * DEGREES - 90.0f;
}

} // namespace Brindell::Zintar2::FrontEnd
