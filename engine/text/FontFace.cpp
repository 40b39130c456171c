/*
 * Wraps one size of a shared FreeType face for measuring, shaping and drawing. Since the face has
 * a single active size, calls that depend on it go through Activate first. The constructor sets
 * the size before creating the shaper and reading the metrics, because both take their values from
 * it.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include <hb-ft.h>

namespace Engine
{

FontFace::FontFace(FT_Face _face, FT_Size _size, std::shared_ptr<const MappedFile> _data, std::string _name,
                   int _pixelSize)
    : m_face(_face), m_size(_size), m_data(std::move(_data)), m_name(std::move(_name)),
      m_pixelSize(_pixelSize)
{
    FT_Reference_Face(m_face);
    Activate();
    // Acts on the face's active size, so Activate must come before it. A width of 0 means the same
    // as the height.
    FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(_pixelSize));
    m_shaper = hb_ft_font_create_referenced(m_face);
    // The same hinting target as in Render, so shaped advances agree with the glyphs drawn.
    hb_ft_font_set_load_flags(m_shaper, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    // FreeType measures in 1/64 pixel: an ascender of 832 is 13 pixels. Its descender is normally
    // negative, so -192 becomes 3.
    m_ascender = static_cast<float>(metrics.ascender) / 64.0f;
    m_descender = -static_cast<float>(metrics.descender) / 64.0f;
    m_lineHeight = static_cast<float>(metrics.height) / 64.0f;
}

FontFace::~FontFace()
{
    // The shaper and the size go before the reference on the face they depend on. m_data is
    // released after this body, so the file stays mapped meanwhile.
    hb_font_destroy(m_shaper); // drops the reference it took on the face
    FT_Done_Size(m_size);
    FT_Done_Face(m_face); // drops this size's reference; the face ends with its last
}

void FontFace::Activate() const
{
    if (m_face->size != m_size)
        FT_Activate_Size(m_size);
}

hb_font_t* FontFace::Shaper() const
{
    Activate();
    return m_shaper;
}

bool FontFace::HasGlyph(char32_t _codepoint) const
{
    // The character map does not depend on size, so no Activate is needed. Index 0 means the font
    // lacks the character.
    return FT_Get_Char_Index(m_face, _codepoint) != 0;
}

GlyphBitmap FontFace::Render(std::uint32_t _glyphIndex, bool _bold) const
{
    GlyphBitmap bitmap;
    Activate();
    // Embedded bitmaps are refused because only an outline can be thickened below.
    if (FT_Load_Glyph(m_face, _glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return bitmap;
    FT_GlyphSlot slot = m_face->glyph;
    // The strength is in 1/64 pixel: at 24 pixels BoldExtra is 1, giving 64.
    if (_bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(BoldExtra() * 64.0f));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return bitmap;
    const FT_Bitmap& source = slot->bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.bearingX = slot->bitmap_left;
    bitmap.bearingY = slot->bitmap_top;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // Copied because the next glyph loaded overwrites the slot. FreeType's rows are pitch bytes
    // apart, which can exceed the width, while coverage is packed tightly.
    for (int row = 0; row < bitmap.height; ++row)
        for (int column = 0; column < bitmap.width; ++column)
            bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column] =
                source.buffer[row * source.pitch + column];
    return bitmap;
}

} // namespace Engine
