// Glyph bitmaps packed into alpha textures, one entry per face, size, glyph and boldness; new
// pages open when one is full. Shared by every label.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine
{

class FontFace;

struct AtlasGlyph
{
    std::shared_ptr<Texture> page; // null for a blank glyph (a space)
    glm::vec2 uvMin{0.0f};         // v grows upwards, like the screen
    glm::vec2 uvMax{0.0f};
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
};

class GlyphAtlas
{
  public:
    static constexpr int PAGE_SIZE = 1024;

    static GlyphAtlas& Shared();

    const AtlasGlyph& Glyph(FontFace* _face, std::uint32_t _glyphIndex, bool _bold);
    std::size_t PageCount() const { return m_pages.size(); }
    std::size_t GlyphCount() const { return m_glyphs.size(); }
    // Drops the glyphs of a face about to be destroyed (their room in the pages is not reused).
    void Forget(const FontFace* _face);
    // Drops every page (after the font library was cleared).
    void Clear();

  private:
    struct Page
    {
        std::shared_ptr<Texture> texture;
        int shelfX = 1;
        int shelfY = 1;
        int shelfHeight = 0;
    };

    std::map<std::tuple<FontFace*, std::uint32_t, bool>, AtlasGlyph> m_glyphs;
    std::vector<Page> m_pages;
};

} // namespace Engine
