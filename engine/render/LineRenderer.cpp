/*
 * Turns a list of points into separate quads, each widened at right angles to both its segment and
 * the view direction.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace Engine
{

Mesh LineRenderer::BuildMesh(const glm::vec3& _viewDirection) const
{
    Mesh mesh;
    mesh.name = "Line";
    const std::size_t count = points.size();
    if (count < 2)
        return mesh;
    const float half = width * widthMultiplier * 0.5f;
    const glm::vec4 tint{color.r, color.g, color.b, color.a};
    // Four points give three segments when open and four when closed; the last one wraps to point
    // 0 through the modulo below.
    const std::size_t segments = loop ? count : count - 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // One quad per segment keeps corners simple; the overlap at the joints is invisible at game widths.
    for (std::size_t i = 0; i < segments; ++i)
    {
        const glm::vec3 from = points[i];
        const glm::vec3 to = points[(i + 1) % count];
        glm::vec3 side = glm::cross(to - from, _viewDirection);
        const float length = glm::length(side);
        // The cross product vanishes when two points coincide or the segment runs along the view.
        // Such a segment has no usable side direction, and dividing by its length would blow up.
        if (length < 1e-9f)
            continue;
        side *= half / length;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec3 normal = -_viewDirection;
        vertices.push_back({from - side, normal, {0, 0}, tint});
        vertices.push_back({to - side, normal, {1, 0}, tint});
        vertices.push_back({to + side, normal, {1, 1}, tint});
        vertices.push_back({from + side, normal, {0, 1}, tint});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.Set(std::move(vertices), std::move(indices));
    return mesh;
}

} // namespace Engine
