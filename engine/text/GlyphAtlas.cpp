#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

#include <algorithm>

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
}

void GlyphAtlas::Forget(const FontFace* _face)
{
    std::erase_if(m_glyphs, [_face](const auto& _entry) { return std::get<0>(_entry.first) == _face; });
}

const AtlasGlyph& GlyphAtlas::Glyph(FontFace* _face, std::uint32_t _glyphIndex, bool _bold)
{
    const auto key = std::make_tuple(_face, _glyphIndex, _bold);
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end())
        return found->second;

    const GlyphBitmap bitmap = _face->Render(_glyphIndex, _bold);
    AtlasGlyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.bearingX = bitmap.bearingX;
    glyph.bearingY = bitmap.bearingY;
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < PAGE_SIZE - 2 &&
        bitmap.height < PAGE_SIZE - 2)
    {
        // Shelf packing: left to right along a row as tall as its tallest glyph, then a new row.
        Page* page = m_pages.empty() ? nullptr : &m_pages.back();
        if (page != nullptr && page->shelfX + bitmap.width + 1 > PAGE_SIZE)
        {
            page->shelfX = 1;
            page->shelfY += page->shelfHeight + 1;
            page->shelfHeight = 0;
        }
        if (page == nullptr || page->shelfY + bitmap.height + 1 > PAGE_SIZE)
        {
            Page fresh;
            fresh.texture = std::make_shared<Texture>(PAGE_SIZE, PAGE_SIZE, TextureFormat::Alpha8);
            fresh.texture->name = "GlyphAtlas" + std::to_string(m_pages.size());
            m_pages.push_back(std::move(fresh));
            page = &m_pages.back();
        }
        // Rows are stored bottom-up so that v grows upwards like every other texture.
        std::vector<std::uint8_t>& pixels =
            page->texture->EditRows(PAGE_SIZE - page->shelfY - bitmap.height, bitmap.height);
        for (int row = 0; row < bitmap.height; ++row)
        {
            const int y = PAGE_SIZE - 1 - (page->shelfY + row);
            std::copy_n(bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width,
                        pixels.data() + static_cast<std::size_t>(y) * PAGE_SIZE + page->shelfX);
        }
        const float size = static_cast<float>(PAGE_SIZE);
        glyph.page = page->texture;
        glyph.uvMin = {page->shelfX / size, (PAGE_SIZE - page->shelfY - bitmap.height) / size};
        glyph.uvMax = {(page->shelfX + bitmap.width) / size, (PAGE_SIZE - page->shelfY) / size};
        page->shelfX += bitmap.width + 1;
        page->shelfHeight = std::max(page->shelfHeight, bitmap.height);
    }
    return m_glyphs.emplace(key, glyph).first->second;
}

} // namespace Engine
