/*
 * Stores a mesh's vertices and indices, works out their box on demand and builds two ready shapes.
 * Set is the one place that replaces the arrays, and it raises the version number, which GetBounds
 * compares with the version it last measured. Cube and Quad fill local arrays and hand them over
 * through Set, so their boxes follow the same path.
 */
#include "engine/render/Mesh.h"

namespace Engine
{

void Mesh::Set(std::vector<Vertex> _vertices, std::vector<std::uint32_t> _indices)
{
    m_vertices = std::move(_vertices);
    m_indices = std::move(_indices);
    ++m_version;
}

const std::optional<Bounds>& Mesh::GetBounds() const
{
    if (m_boundsVersion == m_version)
        return m_bounds;
    // Marked as measured before the empty check, so a mesh without vertices keeps its answer too.
    // The field starts at all ones, so version 0 is still measured on the first call.
    m_boundsVersion = m_version;
    m_bounds.reset();
    if (m_vertices.empty())
        return m_bounds;
    glm::vec3 low = m_vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& vertex : m_vertices)
    {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    m_bounds = Bounds::FromMinMax(low, high);
    return m_bounds;
}

Mesh Mesh::Cube(float _size)
{
    const float h = _size * 0.5f;
    // Each face: its normal and two axes spanning it, so that every face winds counter-clockwise.
    const glm::vec3 faces[6][3] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& face : faces)
    {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& corner : corners)
        {
            Vertex vertex;
            // With _size 1, h is 0.5 and the first corner of the +Z face is ((0,0,1) - (1,0,0) -
            // (0,1,0)) * 0.5 = (-0.5, -0.5, 0.5).
            vertex.position = (face[0] + face[1] * corner.x + face[2] * corner.y) * h;
            vertex.normal = face[0];
            vertex.uv = (corner + 1.0f) * 0.5f;
            vertices.push_back(vertex);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Mesh mesh;
    mesh.name = "Cube";
    mesh.Set(std::move(vertices), std::move(indices));
    return mesh;
}

Mesh Mesh::Quad(float _width, float _height)
{
    const float w = _width * 0.5f;
    const float h = _height * 0.5f;
    // The normals stay at the vertex default, +Z, which is also the side these corners wind
    // towards.
    std::vector<Vertex> vertices(4);
    vertices[0].position = {-w, -h, 0};
    vertices[0].uv = {0, 0};
    vertices[1].position = {w, -h, 0};
    vertices[1].uv = {1, 0};
    vertices[2].position = {w, h, 0};
    vertices[2].uv = {1, 1};
    vertices[3].position = {-w, h, 0};
    vertices[3].uv = {0, 1};
    Mesh mesh;
    mesh.name = "Quad";
    mesh.Set(std::move(vertices), {0, 1, 2, 0, 2, 3});
    return mesh;
}

} // namespace Engine
