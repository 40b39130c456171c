// Glyph bitmaps packed into alpha textures, one entry per face, size, glyph and boldness; a new page opens
// when one is full, up to MAX_PAGES: past that the page drawn from longest ago is emptied and packed
// again, and its glyphs are rendered anew when a label draws them next. Shared by every label.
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
    // A screen draws far fewer glyphs than one page holds, but text shown at sizes that change (a score
    // that swells, a title that grows in) renders its glyphs at each size: without a bound every level's
    // end screens left another page (and the driver's copy of it) for the rest of the run.
    static constexpr std::size_t MAX_PAGES = 3;

    static GlyphAtlas& Shared();

    // The glyph, valid until the next call (which may empty the page it lies on).
    const AtlasGlyph& Glyph(FontFace* _face, std::uint32_t _glyphIndex, bool _bold);
    std::size_t PageCount() const { return m_pages.size(); }
    std::size_t GlyphCount() const { return m_glyphs.size(); }
    // Drops the glyphs of a face about to be destroyed (their room in the pages is reused once their page
    // is emptied).
    void Forget(const FontFace* _face);
    // Drops every page (after the font library was cleared).
    void Clear();

  private:
    static constexpr std::size_t NO_PAGE = static_cast<std::size_t>(-1);

    struct Page
    {
        std::shared_ptr<Texture> texture;
        int shelfX = 1;
        int shelfY = 1;
        int shelfHeight = 0;
        std::uint64_t lastUse = 0;
    };
    struct Entry
    {
        AtlasGlyph glyph;
        std::size_t page = NO_PAGE;
    };

    // The page a new glyph of that size goes on: the open one, a new one, or the one drawn from longest
    // ago, emptied.
    Page& RoomFor(int _width, int _height);
    void OpenPage(std::size_t _index);

    std::map<std::tuple<FontFace*, std::uint32_t, bool>, Entry> m_glyphs;
    std::vector<Page> m_pages;
    std::size_t m_open = NO_PAGE;
    std::uint64_t m_uses = 0;
};

} // namespace Engine
