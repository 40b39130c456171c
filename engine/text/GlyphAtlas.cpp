/*
 * Renders a glyph the first time it is asked for, copies its coverage into a page texture and
 * hands back that texture with the glyph's uv rectangle; later requests are answered from the map.
 * Glyph gets its space from RoomFor, which opens or recycles pages through OpenPage. Entries refer
 * to pages by index, so a recycled page must lose its entries before it is packed again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

#include <algorithm>
#include <string>

namespace Engine
{

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear()
{
    m_glyphs.clear();
    m_pages.clear();
    m_open = NO_PAGE;
}

void GlyphAtlas::Forget(const FontFace* _face)
{
    // The face's address is part of the key: an entry left behind would answer for a new face that
    // got the same address.
    std::erase_if(m_glyphs, [_face](const auto& _entry) { return std::get<0>(_entry.first) == _face; });
}

void GlyphAtlas::OpenPage(std::size_t _index)
{
    if (_index == m_pages.size())
        m_pages.emplace_back();
    Page& page = m_pages[_index];
    // A fresh texture: the draws already made this frame keep the old one alive until they are drawn.
    page = Page{};
    page.texture = std::make_shared<Texture>(PAGE_SIZE, PAGE_SIZE, TextureFormat::Alpha8);
    page.texture->name = "GlyphAtlas" + std::to_string(_index);
    m_open = _index;
}

GlyphAtlas::Page& GlyphAtlas::RoomFor(int _width, int _height)
{
    if (m_open != NO_PAGE)
    {
        // Shelf packing: left to right along a row as tall as its tallest glyph, then a new row.
        Page& page = m_pages[m_open];
        // The + 1 keeps a free pixel after the glyph. With shelfX at 1000 a glyph 23 wide still
        // fits (1024), while one 24 wide starts a new row.
        if (page.shelfX + _width + 1 > PAGE_SIZE)
        {
            page.shelfX = 1;
            page.shelfY += page.shelfHeight + 1;
            page.shelfHeight = 0;
        }
        if (page.shelfY + _height + 1 <= PAGE_SIZE)
            return page;
    }
    if (m_pages.size() < MAX_PAGES)
    {
        OpenPage(m_pages.size());
        return m_pages[m_open];
    }
    const auto oldest =
        std::min_element(m_pages.begin(), m_pages.end(),
                         [](const Page& _a, const Page& _b) { return _a.lastUse < _b.lastUse; });
    const auto index = static_cast<std::size_t>(oldest - m_pages.begin());
    std::erase_if(m_glyphs, [index](const auto& _entry) { return _entry.second.page == index; });
    OpenPage(index);
    return m_pages[m_open];
}

const AtlasGlyph& GlyphAtlas::Glyph(FontFace* _face, std::uint32_t _glyphIndex, bool _bold)
{
    const auto key = std::make_tuple(_face, _glyphIndex, _bold);
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end())
    {
        // A running count serves as the clock, so the page with the smallest lastUse is the one to
        // recycle. Blank glyphs have no page to mark.
        if (found->second.page != NO_PAGE)
            m_pages[found->second.page].lastUse = ++m_uses;
        return found->second.glyph;
    }

    const GlyphBitmap bitmap = _face->Render(_glyphIndex, _bold);
    Entry entry;
    AtlasGlyph& glyph = entry.glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.bearingX = bitmap.bearingX;
    glyph.bearingY = bitmap.bearingY;
    // The bound of 1021 pixels makes a glyph fit a fresh page, which RoomFor returns without
    // checking. Blank and larger glyphs are stored without a page, so they are not rendered again.
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < PAGE_SIZE - 2 &&
        bitmap.height < PAGE_SIZE - 2)
    {
        Page& page = RoomFor(bitmap.width, bitmap.height);
        // Rows are stored bottom-up so that v grows upwards like every other texture.
        std::vector<std::uint8_t>& pixels =
            page.texture->EditRows(PAGE_SIZE - page.shelfY - bitmap.height, bitmap.height);
        for (int row = 0; row < bitmap.height; ++row)
        {
            // The bitmap's first row gets the highest y: with shelfY 1 and height 10, the rows go
            // to 1022 down to 1013, the range EditRows was asked for.
            const int y = PAGE_SIZE - 1 - (page.shelfY + row);
            std::copy_n(bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width,
                        pixels.data() + static_cast<std::size_t>(y) * PAGE_SIZE + page.shelfX);
        }
        const float size = static_cast<float>(PAGE_SIZE);
        glyph.page = page.texture;
        glyph.uvMin = {page.shelfX / size, (PAGE_SIZE - page.shelfY - bitmap.height) / size};
        glyph.uvMax = {(page.shelfX + bitmap.width) / size, (PAGE_SIZE - page.shelfY) / size};
        page.shelfX += bitmap.width + 1;
        page.shelfHeight = std::max(page.shelfHeight, bitmap.height);
        page.lastUse = ++m_uses;
        entry.page = m_open;
    }
    // A map does not move its elements on insertion, so the reference holds until the entry is
    // erased.
    return m_glyphs.emplace(key, std::move(entry)).first->second.glyph;
}

} // namespace Engine
