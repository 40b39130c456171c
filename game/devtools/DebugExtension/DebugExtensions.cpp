// Shapes become plain lines; the rectangle's four sides start from two opposite corners.
#include "game/devtools/DebugExtension/DebugExtensions.h"

#include <cmath>
#include <numbers>

namespace Brindell::DebugTools
{

namespace
{
DebugExtensions::LineDrawer& Drawer()
{
    // A local static is built on first use, so a drawer can be installed even while other globals
    // are still being initialised. All shapes share this one drawer.
    static DebugExtensions::LineDrawer drawer;
    return drawer;
}

void Line(glm::vec3 _from, glm::vec3 _to, Engine::Color _color, float _duration, bool _depthTest)
{
    // Calling an empty std::function throws, so this test is what lets shapes be drawn with no
    // drawer installed.
    if (Drawer())
        Drawer()(DebugLine{_from, _to, _color, _duration, _depthTest});
}
} // namespace

void DebugExtensions::SetLineDrawer(LineDrawer _drawer)
{
    Drawer() = std::move(_drawer);
}

void DebugExtensions::DrawCross(glm::vec3 _position, Engine::Color _color, float _crossSize, float _duration,
                                bool _depthTest)
{
    // _crossSize is the full length of each arm line. A size of 2 at the origin gives lines from
    // -1 to 1 along x, then y, then z.
    const float half = _crossSize / 2.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        glm::vec3 offset(0.0f);
        offset[axis] = half;
        Line(_position - offset, _position + offset, _color, _duration, _depthTest);
    }
}

void DebugExtensions::DrawRect(const Engine::Rect& _rect, Engine::Color _color, float _duration,
                               bool _depthTest)
{
    // For x 1, y 2, width 3 and height 4 the corners are (1, 2) and (4, 6). The first two lines
    // run from (1, 2) to (4, 2) and (1, 6), the last two from (4, 6) to the same two points, which
    // closes the outline.
    const glm::vec3 minimum(_rect.x, _rect.y, 0.0f);
    const glm::vec3 opposite(_rect.x + _rect.width, _rect.y + _rect.height, 0.0f);
    const glm::vec3 alongX(_rect.width, 0.0f, 0.0f);
    const glm::vec3 alongY(0.0f, _rect.height, 0.0f);
    Line(minimum, minimum + alongX, _color, _duration, _depthTest);
    Line(minimum, minimum + alongY, _color, _duration, _depthTest);
    Line(opposite, opposite - alongX, _color, _duration, _depthTest);
    Line(opposite, opposite - alongY, _color, _duration, _depthTest);
}

void DebugExtensions::Draw2DBounds(glm::vec3 _center, glm::vec3 _extents, Engine::Color _color,
                                   float _duration, bool _depthTest)
{
    // Extents are half sizes: centre (5, 5) with extents (2, 1) gives a rectangle at (3, 4), 4
    // wide and 2 high.
    DrawRect(
        Engine::Rect{_center.x - _extents.x, _center.y - _extents.y, 2.0f * _extents.x, 2.0f * _extents.y},
        _color, _duration, _depthTest);
}

void DebugExtensions::DrawCircle2d(glm::vec3 _position, float _radius, Engine::Color _color,
                                   int _segmentCount, float _duration, bool _depthTest)
{
    glm::vec3 previous(_position.x, _position.y + _radius, _position.z);
    // A segment count of zero or less draws nothing and never reaches the division below.
    for (int i = 1; i <= _segmentCount; ++i)
    {
        // The angle is measured from the y axis, hence sine for x and cosine for y. With 4
        // segments the first step is 90 degrees and lands at the right of the centre.
        const double angle =
            static_cast<double>(i) * 360.0 / static_cast<double>(_segmentCount) * std::numbers::pi / 180.0;
        const glm::vec3 next(_position.x + _radius * static_cast<float>(std::sin(angle)),
                             _position.y + _radius * static_cast<float>(std::cos(angle)), _position.z);
        Line(previous, next, _color, _duration, _depthTest);
        previous = next;
    }
}

} // namespace Brindell::DebugTools
