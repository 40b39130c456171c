// One flying diamond of the reward screen: a curved path from where it stands to the counter, and the
// flight along it that turns the diamond the way it travels and shrinks it to the counter's size.
// Positions are canvas units; the path lies in the canvas plane.
#pragma once

#include "game/app/Bezier.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RadialImage.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Brindell::Zintar2::FrontEnd
{

class MoneyPart : public Engine::UI::UIComponent
{
  public:
    glm::vec2 InitialSize{64.0f, 64.0f};
    float BezierLength = 0.0f;
    App::Bezier trajectory;
    Engine::UI::UIElement* attractAnchor = nullptr;
    // The picture turned along the path; may be missing.
    Engine::UI::RadialImage* image = nullptr;

    void CreateBezier(Engine::UI::UIElement* _attractAnchor, float _deadAngle, float _tangentStartDistance,
                      float _tangentEndDistance);
    // A progress tween from 0 to 1 that flies the diamond; the caller links it or puts it in a sequence.
    Engine::Tween GetTrajectoryTween(float _duration, std::function<float(float)> _curve);
    void UpdatePositionAndSize(float _percent);
    // Degrees, counter-clockwise: the diamond's top points along the path.
    float GetRotation(float _percent) const;

    // Where the element's pivot stands on the canvas, and placing it there.
    glm::vec2 WorldPosition() const;
    void SetWorldPosition(const glm::vec2& _position);
    // The centre of an element on the canvas, laid out or not.
    static glm::vec2 WorldCentre(const Engine::UI::UIElement& _element);
};

} // namespace Brindell::Zintar2::FrontEnd
