// Shapes built in code: boxes with rounded edges (the playfield cube, its doors, the death blocks), flat
// outlines pushed into solids (the solution arrows), spheres and capsules.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine
{

class MeshShapes
{
  public:
    MeshShapes() = delete;

    // A box of those half extents whose edges and corners are rounded by _radius, each face a grid of
    // _segments x _segments (more near the edges); each face's uv runs 0 to 1 across it.
    static Mesh RoundedBox(const glm::vec3& _halfExtents, float _radius, int _segments = 8,
                           std::string _name = "RoundedBox");
    // A flat outline in the XZ plane (counter-clockwise seen from +Y) made _height thick along Y, its
    // rim softened by _bevel.
    static Mesh Extrude(const std::vector<glm::vec2>& _outline, float _height, float _bevel = 0.0f,
                        std::string _name = "Extrusion");
    static Mesh Sphere(float _radius, int _rings = 12, int _sectors = 16, std::string _name = "Sphere");
};

} // namespace Engine
