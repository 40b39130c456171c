// Plain rectangles given by a corner and a size: float ones for positions on screen and in the plane,
// integer ones for pixel areas. A point lies inside when x <= p.x < xMax and y <= p.y < yMax.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine
{

struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(const glm::vec2& _point) const
    {
        return _point.x >= x && _point.x < xMax() && _point.y >= y && _point.y < yMax();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct RectInt
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const RectInt&, const RectInt&) = default;
};

} // namespace Engine
