#include "engine/render/UiDrawList.h"

namespace Engine
{

void UiDrawList::AddQuad(const glm::vec2 (&_corners)[4], const glm::vec2& _uvMin, const glm::vec2& _uvMax,
                         const Color& _color, const std::shared_ptr<Texture>& _texture)
{
    const glm::vec2 uvs[4] = {_uvMin, {_uvMax.x, _uvMin.y}, _uvMax, {_uvMin.x, _uvMax.y}};
    AddQuad(_corners, uvs, _color, _texture);
}

void UiDrawList::AddQuad(const glm::vec2 (&_corners)[4], const glm::vec2 (&_uvs)[4], const Color& _color,
                         const std::shared_ptr<Texture>& _texture)
{
    const std::shared_ptr<Texture>& texture = _texture != nullptr ? _texture : Texture::White();
    if (m_commands.empty() || m_commands.back().texture != texture)
        m_commands.push_back(UiDrawCommand{texture, static_cast<std::uint32_t>(m_indices.size()), 0});
    const glm::vec4 tint{_color.r, _color.g, _color.b, _color.a};
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    for (int corner = 0; corner < 4; ++corner)
        m_vertices.push_back({_corners[corner], _uvs[corner], tint});
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    m_commands.back().indexCount += 6;
}

void UiDrawList::AddRect(const glm::vec2& _min, const glm::vec2& _max, const Color& _color,
                         const std::shared_ptr<Texture>& _texture, const glm::vec2& _uvMin,
                         const glm::vec2& _uvMax)
{
    const glm::vec2 corners[4] = {_min, {_max.x, _min.y}, _max, {_min.x, _max.y}};
    AddQuad(corners, _uvMin, _uvMax, _color, _texture);
}

void UiDrawList::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
}

} // namespace Engine
