// Triangles with positions, normals, texture coordinates and colours; built in code (the cube,
// quads, line ribbons) and drawn by any renderer.
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

struct Vertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

class Mesh
{
  public:
    std::string name;
    // Rebuilt often (particles, ribbons): kept where the graphics card expects changes.
    bool dynamic = false;

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    void Set(std::vector<Vertex> _vertices, std::vector<std::uint32_t> _indices);
    std::uint64_t Version() const { return m_version; }
    // The box of the vertices in the mesh's own space; none for a mesh without vertices. Worked out once
    // per change of the vertices.
    const std::optional<Bounds>& GetBounds() const;

    // A cube of side _size centred on the origin, each face with its own normals and 0-1 uvs.
    static Mesh Cube(float _size = 1.0f);
    // A quad in the XY plane facing +Z, centred on the origin.
    static Mesh Quad(float _width = 1.0f, float _height = 1.0f);

    mutable GpuSlot gpu;

  private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::uint64_t m_version = 0;
    mutable std::optional<Bounds> m_bounds;
    mutable std::uint64_t m_boundsVersion = ~std::uint64_t{0};
};

} // namespace Engine
