// A line through a list of points, optionally closed, drawn as a flat ribbon that faces the
// camera; its width is the base width times a multiplier the game animates.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine
{

class LineRenderer
{
  public:
    std::vector<glm::vec3> points;
    bool loop = false;
    float width = 0.1f;
    float widthMultiplier = 1.0f;
    Color color = Color::White();

    // The ribbon's triangles for a viewer looking along _viewDirection; empty below two points.
    Mesh BuildMesh(const glm::vec3& _viewDirection) const;
};

} // namespace Engine
