/*
 * Builds vertex and index arrays for rounded boxes, extruded outlines and spheres, and hands each
 * pair to a mesh through Set. The box lays a grid over every face and pulls its points onto the
 * rounded surface; the extrusion cuts its outline into triangles once, uses them for both caps and
 * then adds a wall per edge; the sphere is a grid of rings and sectors. Triangles wind
 * counter-clockwise seen from outside, so a change to the order of vertices must be matched in the
 * indices. No state is kept between calls.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine
{
namespace
{
// Where the grid lines of one axis of a rounded box's face fall: the rounded bands at both ends are
// sampled evenly in angle, the flat middle is one step.
std::vector<float> RoundedAxis(float _half, float _radius, int _steps)
{
    // Gives 2 * (_steps + 1) values in rising order. With _half 1, _radius 0.2 and _steps 2 they
    // are -1, -0.94, -0.8, 0.8, 0.94, 1: the gap from -0.8 to 0.8 is the flat middle. With a
    // radius of 0 the values of each band fall on the same point.
    std::vector<float> coordinates;
    for (int k = 0; k <= _steps; ++k)
    {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(_steps);
        coordinates.push_back(-_half + _radius - _radius * std::cos(angle));
    }
    for (int k = _steps; k >= 0; --k)
    {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(_steps);
        coordinates.push_back(_half - _radius + _radius * std::cos(angle));
    }
    return coordinates;
}

// Twice the signed area of the triangle: positive when a, b, c turn counter-clockwise, 0 when they
// lie on one line. (0,0), (1,0), (0,1) gives 1.
float Cross(const glm::vec2& _a, const glm::vec2& _b, const glm::vec2& _c)
{
    return (_b.x - _a.x) * (_c.y - _a.y) - (_b.y - _a.y) * (_c.x - _a.x);
}

// Expects a counter-clockwise triangle. A point on an edge counts as inside, so an outline corner
// that touches a candidate ear blocks it.
bool Inside(const glm::vec2& _p, const glm::vec2& _a, const glm::vec2& _b, const glm::vec2& _c)
{
    return Cross(_a, _b, _p) >= 0.0f && Cross(_b, _c, _p) >= 0.0f && Cross(_c, _a, _p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline: triangles as index triples.
std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& _outline)
{
    // Holds indices into the outline, not points, so the triples stay valid for any vertex array
    // laid out in outline order, whatever is clipped on the way.
    std::vector<std::uint32_t> remaining(_outline.size());
    for (std::size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> triangles;
    std::size_t guard = 0;
    // Each pass clips one ear. A square first gives {3, 0, 1}, which leaves 1, 2, 3 as the last
    // triangle: n corners make n - 2 triangles. The guard bounds the number of passes.
    while (remaining.size() > 3 && guard++ < _outline.size() * _outline.size())
    {
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size(); ++i)
        {
            const std::uint32_t a = remaining[(i + remaining.size() - 1) % remaining.size()];
            const std::uint32_t b = remaining[i];
            const std::uint32_t c = remaining[(i + 1) % remaining.size()];
            // A corner that bends inwards or lies on a straight line is no ear; it may become one,
            // or drop out, once its neighbours are clipped.
            if (Cross(_outline[a], _outline[b], _outline[c]) <= 0.0f)
                continue;
            bool empty = true;
            for (const std::uint32_t other : remaining)
                if (other != a && other != b && other != c &&
                    Inside(_outline[other], _outline[a], _outline[b], _outline[c]))
                    empty = false;
            if (!empty)
                continue;
            triangles.insert(triangles.end(), {a, b, c});
            // Only the tip b leaves the outline; a and c stay as corners of what remains. The
            // erase shifts the later entries, so the scan starts afresh instead of going on with
            // i.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A full scan without an ear would repeat itself unchanged, so the loop ends with the
        // triangles found so far.
        if (!clipped)
            break;
    }
    if (remaining.size() == 3)
        triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return triangles;
}
} // namespace

Mesh MeshShapes::RoundedBox(const glm::vec3& _halfExtents, float _radius, int _segments, std::string _name)
{
    // The radius may not exceed the smallest half extent, or the inner box would turn inside out.
    // The half extents must be above zero, as the uvs divide by them.
    const float radius =
        std::clamp(_radius, 0.0f, std::min({_halfExtents.x, _halfExtents.y, _halfExtents.z}));
    // Each rounded band gets half of the segments, at least one. The default 8 gives 4 steps, so
    // 10 grid lines per axis and 100 vertices per face.
    const int steps = std::max(1, _segments / 2);
    const glm::vec3 inner = _halfExtents - glm::vec3(radius);
    // Each face: its normal axis and its two in-face axes, so that it winds counter-clockwise outside.
    const int faces[6][3] = {{2, 0, 1}, {2, 1, 0}, {0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}};
    const float signs[6] = {1, -1, 1, -1, 1, -1};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int f = 0; f < 6; ++f)
    {
        const int n = faces[f][0];
        const int u = faces[f][1];
        const int v = faces[f][2];
        const float sign = signs[f];
        const std::vector<float> us = RoundedAxis(_halfExtents[u], radius, steps);
        const std::vector<float> vs = RoundedAxis(_halfExtents[v], radius, steps);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (float cv : vs)
            for (float cu : us)
            {
                glm::vec3 surface(0.0f);
                surface[n] = sign * _halfExtents[n];
                surface[u] = cu;
                surface[v] = cv;
                // The nearest point of the inner box, which is the full box shrunk by the radius.
                // On the flat part of a face only the normal axis differs from the surface point;
                // in a band a second axis does, and near a corner all three.
                const glm::vec3 core = glm::clamp(surface, -inner, inner);
                glm::vec3 out = surface - core;
                glm::vec3 normal(0.0f);
                normal[n] = sign;
                // With a radius of 0 the core is the surface point itself and there is no
                // direction to normalise, so the face's own normal stands.
                if (glm::length(out) > 1e-6f)
                    normal = glm::normalize(out);
                Vertex vertex;
                // Every point ends exactly one radius away from the inner box. Two faces that meet
                // compute the same position and normal along their common edge, so the shading
                // runs on smoothly although they share no vertices.
                vertex.position = core + normal * radius;
                vertex.normal = normal;
                // Taken from the flat grid place, not the rounded position, so the outermost lines
                // land on exactly 0 and 1.
                vertex.uv = {(cu / _halfExtents[u] + 1.0f) * 0.5f, (cv / _halfExtents[v] + 1.0f) * 0.5f};
                vertices.push_back(vertex);
            }
        const auto columns = static_cast<std::uint32_t>(us.size());
        const auto rows = static_cast<std::uint32_t>(vs.size());
        // Triangles wind counter-clockwise seen from outside: flip where u x v points inwards.
        glm::vec3 axisU(0.0f), axisV(0.0f), outward(0.0f);
        axisU[u] = 1.0f;
        axisV[v] = 1.0f;
        outward[n] = sign;
        const bool flip = glm::dot(glm::cross(axisU, axisV), outward) < 0.0f;
        for (std::uint32_t row = 0; row + 1 < rows; ++row)
            for (std::uint32_t column = 0; column + 1 < columns; ++column)
            {
                // The vertices were pushed row by row with u running fastest, so the next column
                // is 1 further and the next row is columns further.
                const std::uint32_t a = base + row * columns + column;
                const std::uint32_t b = a + 1;
                const std::uint32_t c = a + columns + 1;
                const std::uint32_t d = a + columns;
                if (flip)
                    indices.insert(indices.end(), {a, c, b, a, d, c});
                else
                    indices.insert(indices.end(), {a, b, c, a, c, d});
            }
    }
    Mesh mesh;
    mesh.name = std::move(_name);
    mesh.Set(std::move(vertices), std::move(indices));
    return mesh;
}

Mesh MeshShapes::Extrude(const std::vector<glm::vec2>& _outline, float _height, float _bevel,
                         std::string _name)
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // The triangles are found once in outline order. Both caps push their vertices in that order,
    // so adding each cap's base is enough to reuse them.
    const std::vector<std::uint32_t> caps = Triangulate(_outline);
    const float top = _height * 0.5f;
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const glm::vec2& point : _outline)
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The lower limit keeps the uv division below from dividing by zero when the outline has no
    // width along one axis. With x from -1 to 3, a point at x = 0 gets u = 0.25.
    const glm::vec2 span = glm::max(high - low, glm::vec2(1e-6f));
    // The outline is (x, z) seen from +Y; counter-clockwise there is clockwise in (x, z) itself.
    for (const float y : {top, -top})
    {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const glm::vec2& point : _outline)
        {
            Vertex vertex;
            vertex.position = {point.x, y, point.y};
            vertex.normal = {0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
            vertex.uv = (point - low) / span;
            vertices.push_back(vertex);
        }
        for (std::size_t i = 0; i + 2 < caps.size(); i += 3)
        {
            // A triangle counter-clockwise in (x, z) faces -Y, since x cross z is -y. The upper
            // cap therefore swaps its last two corners and the lower cap keeps them. The sign of y
            // tells the caps apart, so _height must be above zero.
            if (y > 0.0f)
                indices.insert(indices.end(), {base + caps[i], base + caps[i + 2], base + caps[i + 1]});
            else
                indices.insert(indices.end(), {base + caps[i], base + caps[i + 1], base + caps[i + 2]});
        }
    }
    for (std::size_t i = 0; i < _outline.size(); ++i)
    {
        const glm::vec2 a = _outline[i];
        const glm::vec2 b = _outline[(i + 1) % _outline.size()];
        const glm::vec2 edge = b - a;
        // Two equal neighbouring points have no direction to normalise, so they get no wall.
        if (glm::length(edge) < 1e-6f)
            continue;
        // Outward for an outline counter-clockwise in (x, z).
        const glm::vec2 out = glm::normalize(glm::vec2(edge.y, -edge.x));
        const glm::vec3 normal = glm::normalize(glm::vec3(out.x, 0.0f, out.y));
        const float inset = std::min(_bevel, top);
        // Each wall has four vertices of its own, so its normal is not shared with the caps or the
        // next wall and the edges stay sharp.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec3 corners[4] = {{a.x, -top + inset, a.y},
                                      {b.x, -top + inset, b.y},
                                      {b.x, top - inset, b.y},
                                      {a.x, top - inset, a.y}};
        for (int c = 0; c < 4; ++c)
        {
            Vertex vertex;
            vertex.position = corners[c];
            vertex.normal = normal;
            vertex.uv = {c == 1 || c == 2 ? 1.0f : 0.0f, c >= 2 ? 1.0f : 0.0f};
            vertices.push_back(vertex);
        }
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    Mesh mesh;
    mesh.name = std::move(_name);
    mesh.Set(std::move(vertices), std::move(indices));
    return mesh;
}

// Needs at least 2 rings and 3 sectors to enclose a volume; both counts are divisors as well. The
// default 12 and 16 give 13 * 17 = 221 vertices.
Mesh MeshShapes::Sphere(float _radius, int _rings, int _sectors, std::string _name)
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int ring = 0; ring <= _rings; ++ring)
    {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(_rings);
        // Runs one past the last sector: the first and last columns share their place but carry u
        // = 0 and u = 1, so the texture does not run backwards across the seam.
        for (int sector = 0; sector <= _sectors; ++sector)
        {
            const float azimuth =
                glm::two_pi<float>() * static_cast<float>(sector) / static_cast<float>(_sectors);
            // The poles are exact, so that their triangles close without slivers.
            const float ringSin = ring == 0 || ring == _rings ? 0.0f : std::sin(polar);
            const float ringCos = ring == 0 ? 1.0f : ring == _rings ? -1.0f : std::cos(polar);
            const glm::vec3 normal(ringSin * std::cos(azimuth), ringCos, ringSin * std::sin(azimuth));
            Vertex vertex;
            vertex.position = normal * _radius;
            vertex.normal = normal;
            vertex.uv = {static_cast<float>(sector) / static_cast<float>(_sectors),
                         1.0f - static_cast<float>(ring) / static_cast<float>(_rings)};
            vertices.push_back(vertex);
        }
    }
    const auto stride = static_cast<std::uint32_t>(_sectors + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(_rings); ++ring)
        for (std::uint32_t sector = 0; sector < static_cast<std::uint32_t>(_sectors); ++sector)
        {
            const std::uint32_t a = ring * stride + sector;
            const std::uint32_t b = a + stride;
            // At the top pole a and a + 1 are the same point, so this triangle would be flat; the
            // first ring uses only the other one.
            if (ring > 0)
                indices.insert(indices.end(), {a, a + 1, b});
            // The same holds at the bottom pole, where b and b + 1 coincide.
            if (ring + 1 < static_cast<std::uint32_t>(_rings))
                indices.insert(indices.end(), {a + 1, b + 1, b});
        }
    Mesh mesh;
    mesh.name = std::move(_name);
    mesh.Set(std::move(vertices), std::move(indices));
    return mesh;
}

} // namespace Engine
