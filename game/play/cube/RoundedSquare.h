// The timer frame: a square line around the top face that starts and ends on its bottom edge. The
// elapsed share of the room's time is drawn along it, and its moving end carries a marker.
#pragma once

#include "engine/render/LineRendererComponent.h"
#include "engine/scene/Component.h"

#include <array>
#include <glm/vec3.hpp>

namespace Brindell::Zintar2::Game
{

class RoundedSquare : public Engine::Component
{
  public:
    static constexpr int POINT_COUNT = 6;

    // Where the line starts and ends along the bottom edge, as fractions of the side from its left end.
    float startX = 0.45f;
    float endX = 0.55f;
    float zPos = 0.0f;
    bool loop = true;
    std::array<glm::vec3, POINT_COUNT> positions{};
    float totalDistance = 0.0f;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float _fillAmount);
    float Size() const { return size; }
    // Rebuilds the path for the new side.
    void SetSize(float _size);
    float Width() const { return width; }
    void SetWidth(float _width);
    Engine::LineRendererComponent* LineRenderer();

    // Writes the line's "_Progress" value; the elapsed share is what the line draws.
    void SetCompletion(float _completion);
    void CreateSquare();
    float ComputeLength() const;
    // The point at that share of the path from its first point.
    glm::vec3 GetCurrentPoint(float _percent) const;
    void OnValueChanged() {}

  private:
    float fillAmount = 0.5f;
    float size = 2.0f;
    float width = 1.0f;
    Engine::LineRendererComponent* lineRenderer = nullptr;
};

} // namespace Brindell::Zintar2::Game
