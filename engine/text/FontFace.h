// One face of a font file at one pixel size: FreeType for coverage, metrics and glyph bitmaps,
// HarfBuzz for shaping. Made and owned by the font library.
#pragma once

#include "engine/files/MappedFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace Engine
{

struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int bearingX = 0;                   // pixels from the pen to the bitmap's left edge
    int bearingY = 0;                   // pixels from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage; // rows from the top
};

class FontFace
{
  public:
    FontFace(FT_Face _face, std::shared_ptr<const MappedFile> _data, std::string _name, int _pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return m_name; }
    int PixelSize() const { return m_pixelSize; }
    bool HasGlyph(char32_t _codepoint) const;
    float Ascender() const { return m_ascender; }   // pixels above the baseline
    float Descender() const { return m_descender; } // pixels below it, positive
    float LineHeight() const { return m_lineHeight; }

    // The glyph's coverage, thickened for bold; an empty bitmap for blank glyphs.
    GlyphBitmap Render(std::uint32_t _glyphIndex, bool _bold) const;
    // How much wider bold makes each advance, in pixels.
    float BoldExtra() const { return static_cast<float>(m_pixelSize) / 24.0f; }

    hb_font_t* Shaper() const { return m_shaper; }

  private:
    FT_Face m_face;
    std::shared_ptr<const MappedFile> m_data;
    std::string m_name;
    int m_pixelSize;
    hb_font_t* m_shaper = nullptr;
    float m_ascender = 0.0f;
    float m_descender = 0.0f;
    float m_lineHeight = 0.0f;
};

} // namespace Engine
