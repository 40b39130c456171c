// One star flying from the character's place on screen into the star bar, and its flash. The flight
// is a cubic curve with a random start tangent outside a dead angle, eased by the bar's curve.
#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>

namespace Brindell::Zintar2::Game
{

class StarBonus : public Engine::UI::UIComponent
{
  public:
    // The group whose alpha fades the star.
    Engine::UI::CanvasGroup* container = nullptr;
    glm::vec2 InitialSize{64.0f, 64.0f};
    // Tweens die with this object (the bar that spawned the star).
    const Engine::Object* owner = nullptr;

    Engine::UI::RectTransform& RectTrasnform() const { return Element().rect; }

    // The flight path from where the star stands to the anchor's centre, both in the parent's space.
    void CreateBezier(const glm::vec2& _anchorPosition, const glm::vec2& _anchorSize, float _deadAngle,
                      float _tangentStartDistance, float _tangentEndDistance);
    glm::vec2 PathPoint(float _percent) const;
    // The turn along the path at that point, in degrees (0 when the tangent points up).
    float GetRotation(float _percent) const;
    float Rotation() const { return rotation; }

    Engine::Sequence ScaleAppear(float _delay);
    Engine::Sequence Scale(float _delay);
    Engine::Sequence GetAnimation(float _duration, std::function<float(float)> _curve);

  private:
    float Alpha() const { return container != nullptr ? container->alpha : 1.0f; }
    void SetAlpha(float _alpha);
    void SetScale(float _scale);

    std::array<glm::vec2, 4> path{};
    glm::vec2 anchorSize{64.0f, 64.0f};
    float rotation = 0.0f;
};

} // namespace Brindell::Zintar2::Game
