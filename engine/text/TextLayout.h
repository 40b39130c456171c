// Lays styled text out in lines: fonts chosen per character along a chain, right-to-left runs
// ordered by the bidirectional algorithm (FriBidi), each run shaped by HarfBuzz, lines wrapped at
// the break opportunities of the language (ICU). Characters no font has become boxes.
#pragma once

#include "engine/text/FontChain.h"
#include "engine/text/RichText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class FontFace;

enum class TextDirection
{
    Auto, // from the first strong character of each paragraph
    LeftToRight,
    RightToLeft,
    // Already in display order from left to right (text from a translator's own shaper): no reordering.
    Visual,
};

enum class TextAlignment
{
    Left,
    Center,
    Right,
};

struct TextLayoutSettings
{
    float fontSize = 32.0f;   // pixels
    float maxWidth = 0.0f;    // pixels; 0 or less: lines break only where the text says
    float lineSpacing = 0.0f; // extra space between lines, in hundredths of the font size
    TextAlignment alignment = TextAlignment::Left;
    TextDirection direction = TextDirection::Auto;
    // The characters of each line are already in right-to-left display order (text prepared by
    // the translator's own shaper): they are laid from the right, with no reordering of their own.
    bool rightToLeft = false;
    std::string languageTag = "en";
    // Width over height of a sprite glyph; square when not given.
    std::function<float(const std::string&)> spriteAspect;
};

enum class GlyphKind
{
    Glyph,
    Box,    // no font of the chain has the character
    Sprite, // an inline picture
};

struct PlacedGlyph
{
    GlyphKind kind = GlyphKind::Glyph;
    FontFace* face = nullptr;
    std::uint32_t glyphIndex = 0;
    float x = 0.0f;        // pen position, pixels from the block's left
    float baseline = 0.0f; // pixels from the block's top down to the line's baseline
    float offsetY = 0.0f;  // shaping offset, pixels upwards
    float advance = 0.0f;
    float height = 0.0f;  // boxes and sprites: how tall they stand on the baseline
    int logicalIndex = 0; // the character of the text it draws (the first of a ligature)
    int line = 0;
    std::uint16_t style = 0;
};

struct TextLine
{
    float width = 0.0f;
    float baseline = 0.0f;
    float left = 0.0f; // where the line starts after alignment
    bool rightToLeft = false;
};

struct TextLayoutResult
{
    std::vector<PlacedGlyph> glyphs; // in visual order, line by line
    std::vector<TextLine> lines;
    float width = 0.0f;  // the widest line
    float height = 0.0f; // from the first line's top to the last line's bottom
    float ascender = 0.0f;
    std::size_t missingCount = 0;
};

class TextLayout
{
  public:
    static TextLayoutResult Build(const StyledText& _text, const FontChain& _chain,
                                  const TextLayoutSettings& _settings);
    // Whether a line that breaks at a soft hyphen shows a hyphen there (on by default; languages that
    // write no hyphens turn it off). Elsewhere soft hyphens are never seen.
    static void SetReplaceSoftHyphens(bool _replace);
    static bool ReplacesSoftHyphens();
    // Glyphs HarfBuzz has produced since start, for the benchmark.
    static std::uint64_t GlyphsShaped();
    // Character widths added up to break lines since start: a measure of the work wrapping takes, for the
    // tests and the benchmark.
    static std::uint64_t MeasureSteps();
};

} // namespace Engine
