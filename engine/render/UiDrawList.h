// The canvas's frame as quads in screen pixels (origin bottom left), grouped by texture; renderers draw it
// over the scene without depth. Each change of texture between draws costs the software rasteriser a copy
// of its whole sampling state (64 KB a switch on llvmpipe, kept until the frame is shown), so a quad joins an
// earlier group of its texture when no quad painted since then overlaps it: pictures that share no pixel
// look the same in either order.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{

struct UiVertex
{
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct UiDrawCommand
{
    std::shared_ptr<Texture> texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiDrawList
{
  public:
    // _corners: bottom left, bottom right, top right, top left; _uvMin/_uvMax: texture corners,
    // v growing upwards like the screen.
    void AddQuad(const glm::vec2 (&_corners)[4], const glm::vec2& _uvMin, const glm::vec2& _uvMax,
                 const Color& _color, const std::shared_ptr<Texture>& _texture);
    // The same with a texture point of its own for each corner (turned or partly drawn pictures).
    void AddQuad(const glm::vec2 (&_corners)[4], const glm::vec2 (&_uvs)[4], const Color& _color,
                 const std::shared_ptr<Texture>& _texture);
    void AddRect(const glm::vec2& _min, const glm::vec2& _max, const Color& _color,
                 const std::shared_ptr<Texture>& _texture = nullptr, const glm::vec2& _uvMin = {0.0f, 0.0f},
                 const glm::vec2& _uvMax = {1.0f, 1.0f});
    void Clear();

    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<UiDrawCommand>& Commands() const { return m_commands; }
    std::size_t QuadCount() const { return m_indices.size() / 6; }

    // How many quads painted after an earlier group of the same texture are looked at before a quad is
    // given a group of its own: bounds the work of a frame with many quads.
    static constexpr std::size_t GROUPING_LOOKBACK = 128;

  private:
    struct Bounds
    {
        glm::vec2 min;
        glm::vec2 max;
        bool Overlaps(const Bounds& _other) const
        {
            return min.x <= _other.max.x && _other.min.x <= max.x && min.y <= _other.max.y &&
                   _other.min.y <= max.y;
        }
    };
    // The group of that texture the quad may join: the last one when it has the texture, else the latest
    // earlier one of that texture that no quad painted since overlaps; the group count when none.
    std::size_t GroupFor(const std::shared_ptr<Texture>& _texture, const Bounds& _bounds) const;

    std::vector<UiVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<UiDrawCommand> m_commands;
    // The bounds of each quad, in the order they are drawn (that of the indices).
    std::vector<Bounds> m_bounds;
};

} // namespace Engine
