// Temporary debug shapes (crosses, rectangles, box outlines, circles) drawn as lines into the
// debug views. The lines go to a drawer that the debug view installs; with none they are dropped.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <functional>

namespace Brindell::DebugTools
{

struct DebugLine
{
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Engine::Color color;
    float duration = 0.0f;
    bool depthTest = true;
};

class DebugExtensions
{
  public:
    using LineDrawer = std::function<void(const DebugLine&)>;
    static void SetLineDrawer(LineDrawer _drawer);

    static void DrawCross(glm::vec3 _position, Engine::Color _color, float _crossSize, float _duration = 0.0f,
                          bool _depthTest = true);
    // Four lines in the plane z = 0.
    static void DrawRect(const Engine::Rect& _rect, Engine::Color _color, float _duration = 0.0f,
                         bool _depthTest = true);
    // The box's x-y outline, in the plane z = 0.
    static void Draw2DBounds(glm::vec3 _center, glm::vec3 _extents, Engine::Color _color,
                             float _duration = 0.0f, bool _depthTest = true);
    // Traced clockwise from the top in the plane of the position's z, closing on its first point.
    static void DrawCircle2d(glm::vec3 _position, float _radius, Engine::Color _color, int _segmentCount,
                             float _duration = 0.0f, bool _depthTest = true);
};

} // namespace Brindell::DebugTools
