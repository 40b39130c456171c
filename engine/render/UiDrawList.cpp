/*
 * Collects quads as vertices, indices and one command per texture group. Vertices are appended in
 * call order, while a quad's six indices go to the end of the group GroupFor picks, so the indices
 * alone decide what is painted over what. The commands cover the index list back to back, and
 * m_bounds holds one entry per six indices in the same order; each insertion must keep all three
 * in step.
 */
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
    // Replaced before grouping, so that quads without a texture share the white texture's group.
    const std::shared_ptr<Texture>& texture = _texture != nullptr ? _texture : Texture::White();
    Bounds bounds{_corners[0], _corners[0]};
    for (const glm::vec2& corner : _corners)
    {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    const std::size_t group = GroupFor(texture, bounds);
    if (group == m_commands.size())
        m_commands.push_back(UiDrawCommand{texture, static_cast<std::uint32_t>(m_indices.size()), 0});
    const glm::vec4 tint{_color.r, _color.g, _color.b, _color.a};
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    for (int corner = 0; corner < 4; ++corner)
        m_vertices.push_back({_corners[corner], _uvs[corner], tint});
    UiDrawCommand& command = m_commands[group];
    // Example: groups A and B hold one quad each, and a third quad joins A. Its vertices start at
    // 8, its indices go in at 6 and its bounds at 1; A then counts 12 indices and B starts at 12
    // instead of 6.
    const std::uint32_t end = command.firstIndex + command.indexCount;
    m_indices.insert(m_indices.begin() + end, {base, base + 1, base + 2, base, base + 2, base + 3});
    m_bounds.insert(m_bounds.begin() + end / 6, bounds);
    command.indexCount += 6;
    for (std::size_t later = group + 1; later < m_commands.size(); ++later)
        m_commands[later].firstIndex += 6;
}

std::size_t UiDrawList::GroupFor(const std::shared_ptr<Texture>& _texture, const Bounds& _bounds) const
{
    std::size_t looked = 0;
    // Walks back from the quad painted last. The texture is compared before a group's own quads
    // are tested, as the new quad is painted after those anyway. The count runs across groups: the
    // 129th quad looked at ends the search.
    for (std::size_t group = m_commands.size(); group-- > 0;)
    {
        const UiDrawCommand& command = m_commands[group];
        if (command.texture == _texture)
            return group;
        const std::size_t first = command.firstIndex / 6;
        for (std::size_t quad = first + command.indexCount / 6; quad-- > first;)
            if (++looked > GROUPING_LOOKBACK || m_bounds[quad].Overlaps(_bounds))
                return m_commands.size();
    }
    return m_commands.size();
}

void UiDrawList::AddRect(const glm::vec2& _min, const glm::vec2& _max, const Color& _color,
                         const std::shared_ptr<Texture>& _texture, const glm::vec2& _uvMin,
                         const glm::vec2& _uvMax)
{
    // Counter-clockwise from the bottom left, the order in which AddQuad pairs corners with
    // texture points.
    const glm::vec2 corners[4] = {_min, {_max.x, _min.y}, _max, {_min.x, _max.y}};
    AddQuad(corners, _uvMin, _uvMax, _color, _texture);
}

void UiDrawList::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    // Also releases the commands' shared hold on their textures.
    m_commands.clear();
    m_bounds.clear();
}

} // namespace Engine
