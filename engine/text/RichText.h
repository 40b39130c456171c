// Rich text as labels take it: "<color=#RRGGBB>", "<b>", "<sprite name=\"x\">", "<br>" and line
// feeds, turned into characters with a style each; "<size=...>" tags are read and the text keeps the
// label's size. Unknown or broken tags stay as plain text.
#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

struct TextStyle
{
    Color color = Color::White();
    bool bold = false;
    std::string sprite; // set on the one placeholder character of a sprite glyph
    bool operator==(const TextStyle&) const = default;
};

struct StyledText
{
    // U+FFFC stands for a sprite glyph; '\n' is a line break.
    std::u32string text;
    std::vector<std::uint16_t> styleOfChar; // one per character of text
    std::vector<TextStyle> styles;

    const TextStyle& StyleAt(std::size_t _index) const { return styles[styleOfChar[_index]]; }
    // Reverses the order of the characters of each line, keeping each with its style.
    void ReverseLines();
};

class RichText
{
  public:
    static constexpr char32_t SPRITE_CHARACTER = U'\uFFFC';

    // _richText off: tags are plain text. Invalid UTF-8 becomes U+FFFD.
    static StyledText Parse(std::string_view _utf8, const Color& _baseColor, bool _richText = true);
    static std::u32string DecodeUtf8(std::string_view _utf8);
    static std::string EncodeUtf8(std::u32string_view _text);
    // Named colours of tags ("red", "white" ...), or a hex value.
    static bool ParseColor(std::string_view _value, Color& _color);
};

} // namespace Engine
