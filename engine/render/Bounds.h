// Axis-aligned boxes: a centre with half sizes (what renderers report as their world bounds), and
// an integer box with a corner and a size (cells of a grid).
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <span>

namespace Engine
{

struct Bounds
{
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& _min, const glm::vec3& _max)
    {
        return {(_min + _max) * 0.5f, (_max - _min) * 0.5f};
    }
    // The smallest box holding every point; none for no point.
    static std::optional<Bounds> Enclosing(std::span<const glm::vec3> _points)
    {
        if (_points.empty())
            return std::nullopt;
        glm::vec3 low = _points.front();
        glm::vec3 high = _points.front();
        for (const glm::vec3& point : _points)
        {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return FromMinMax(low, high);
    }

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }

    // Grows to hold the point or the other box.
    void Encapsulate(const glm::vec3& _point)
    {
        *this = FromMinMax(glm::min(Min(), _point), glm::max(Max(), _point));
    }
    void Encapsulate(const Bounds& _other)
    {
        *this = FromMinMax(glm::min(Min(), _other.Min()), glm::max(Max(), _other.Max()));
    }
    bool Contains(const glm::vec3& _point) const
    {
        return glm::all(glm::greaterThanEqual(_point, Min())) && glm::all(glm::lessThanEqual(_point, Max()));
    }

    // The box holding this one once carried by a transformation (its eight corners carried).
    Bounds Transformed(const glm::mat4& _matrix) const
    {
        glm::vec3 corners[8];
        for (int i = 0; i < 8; ++i)
        {
            const glm::vec3 sign((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f,
                                 (i & 4) != 0 ? 1.0f : -1.0f);
            corners[i] = glm::vec3(_matrix * glm::vec4(center + extents * sign, 1.0f));
        }
        return *Enclosing(corners);
    }

    bool operator==(const Bounds&) const = default;
};

struct BoundsInt
{
    glm::ivec3 position{0};
    glm::ivec3 size{0};

    glm::ivec3 Min() const { return position; }
    glm::ivec3 Max() const { return position + size; }
    bool operator==(const BoundsInt&) const = default;
};

} // namespace Engine
