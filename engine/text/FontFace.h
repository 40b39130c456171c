// One font at one pixel size: FreeType for coverage, metrics and glyph bitmaps, HarfBuzz for shaping.
// Made and owned by the font library. All sizes of a font share its one FreeType face, each with a size
// of its own that is made the face's active one before FreeType or HarfBuzz reads it: a face's tables and
// hinting state are tens of kilobytes, and the CJK collection's far more.
#pragma once

#include "engine/files/MappedFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;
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
    // Takes a reference on _face, which its other sizes share, and owns _size, a size made on it.
    FontFace(FT_Face _face, FT_Size _size, std::shared_ptr<const MappedFile> _data, std::string _name,
             int _pixelSize);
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

    // The shaping font, with this size active on the shared face for what HarfBuzz asks of FreeType.
    hb_font_t* Shaper() const;

  private:
    void Activate() const;

    FT_Face m_face;
    FT_Size m_size;
    std::shared_ptr<const MappedFile> m_data;
    std::string m_name;
    int m_pixelSize;
    hb_font_t* m_shaper = nullptr;
    float m_ascender = 0.0f;
    float m_descender = 0.0f;
    float m_lineHeight = 0.0f;
};

} // namespace Engine
