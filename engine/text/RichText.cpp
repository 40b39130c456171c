/*
 * Turns tagged UTF-8 into code points that each carry the index of a style. Parse decodes the
 * text, then walks it with a stack of colours and a bold depth; what it keeps goes through one
 * helper, so text and styleOfChar stay the same length. The inside of a tag is encoded back to
 * UTF-8 to be compared and to give sprite names as plain strings. Layout code may reverse the
 * lines afterwards, which moves characters and style indexes together.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine
{
namespace
{
std::string Lower(std::string_view _text)
{
    std::string lower(_text);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 0x7F would be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return lower;
}

// Strips spaces and quotes from both ends without pairing them. The result points into the
// caller's string and must not outlive it.
std::string_view Trim(std::string_view _text)
{
    while (!_text.empty() && (_text.front() == ' ' || _text.front() == '"' || _text.front() == '\''))
        _text.remove_prefix(1);
    while (!_text.empty() && (_text.back() == ' ' || _text.back() == '"' || _text.back() == '\''))
        _text.remove_suffix(1);
    return _text;
}

// Equal styles share one entry: text after a closing tag gets the index it had before the tag
// opened.
std::uint16_t StyleIndex(StyledText& _out, const TextStyle& _style)
{
    for (std::size_t i = 0; i < _out.styles.size(); ++i)
        if (_out.styles[i] == _style)
            return static_cast<std::uint16_t>(i);
    _out.styles.push_back(_style);
    return static_cast<std::uint16_t>(_out.styles.size() - 1);
}
} // namespace

// A bad sequence gives one U+FFFD and skips just its first byte, so the next byte is read afresh:
// C3 41 becomes U+FFFD and "A".
std::u32string RichText::DecodeUtf8(std::string_view _utf8)
{
    std::u32string out;
    out.reserve(_utf8.size());
    std::size_t i = 0;
    while (i < _utf8.size())
    {
        const auto lead = static_cast<unsigned char>(_utf8[i]);
        // The lead byte's high bits give the sequence length; a stray continuation byte gets 0.
        // The check below also catches a sequence cut off by the end of the text.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > _utf8.size())
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload bits. For E2 82 AC, length 3 gives the
        // mask 0x0F: 2, then 0x82, then 0x20AC.
        char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(_utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Smallest code point allowed for each length, indexed by length. It rejects overlong
        // forms: C0 80 decodes to 0, below 0x80.
        const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || codepoint < minimum[length] || codepoint > 0x10FFFF ||
            (codepoint >= 0xD800 && codepoint <= 0xDFFF))
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += length;
    }
    return out;
}

// Values are not checked here; what DecodeUtf8 returns has no surrogates and stays within
// 0x10FFFF.
std::string RichText::EncodeUtf8(std::u32string_view _text)
{
    std::string out;
    for (char32_t c : _text)
    {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// On failure _color keeps its value, and Parse then shows the tag as typed.
bool RichText::ParseColor(std::string_view _value, Color& _color)
{
    static const std::array<std::pair<const char*, Color>, 10> NAMED{{
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
        {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
        {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"clear", Color::Clear()},
    }};
    const std::string_view value = Trim(_value);
    if (!value.empty() && value.front() == '#')
    {
        const auto parsed = Color::FromHex(value);
        if (parsed)
            _color = *parsed;
        return parsed.has_value();
    }
    const std::string lower = Lower(value);
    for (const auto& [name, color] : NAMED)
        if (lower == name)
        {
            _color = color;
            return true;
        }
    return false;
}

StyledText RichText::Parse(std::string_view _utf8, const Color& _baseColor, bool _richText)
{
    StyledText out;
    const std::u32string text = DecodeUtf8(_utf8);
    // The base colour at the bottom is never popped, so back() is valid even after surplus closing
    // tags.
    std::vector<Color> colors{_baseColor};
    int boldDepth = 0;
    auto current = [&]
    {
        TextStyle style;
        style.color = colors.back();
        style.bold = boldDepth > 0;
        return style;
    };
    auto append = [&](char32_t _c, const TextStyle& _style)
    {
        out.text.push_back(_c);
        out.styleOfChar.push_back(StyleIndex(out, _style));
    };

    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (_richText && text[i] == U'<')
        {
            // The first '>' closes the tag whatever stands between. In "<<b>" the first '<' gives
            // the unknown tag "<b" and stays as text; the second then opens bold.
            const std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string::npos)
            {
                const std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
                const std::string lower = Lower(tag);
                bool known = true;
                if (lower == "b")
                    ++boldDepth;
                else if (lower == "/b")
                    boldDepth = std::max(0, boldDepth - 1);
                else if (lower == "br" || lower == "br/" || lower == "br /")
                    append(U'\n', current());
                else if (lower.starts_with("color="))
                {
                    Color color;
                    known = ParseColor(std::string_view(tag).substr(6), color);
                    if (known)
                        colors.push_back(color);
                }
                else if (lower == "/color")
                {
                    if (colors.size() > 1)
                        colors.pop_back();
                }
                // Size changes are read and left out of the text: a label draws at one size.
                else if (lower.starts_with("size=") || lower == "/size")
                {
                }
                else if (lower.starts_with("sprite"))
                {
                    // Taken from tag, not lower, so the sprite's name keeps its case.
                    std::string_view rest = std::string_view(tag).substr(6);
                    const auto equals = rest.find('=');
                    known = equals != std::string_view::npos;
                    if (known)
                    {
                        TextStyle style = current();
                        // The first value names it: <sprite=1>, <sprite name="star" tint=1>.
                        std::string_view value = Trim(rest.substr(equals + 1));
                        // For name="star" tint=1, Trim has taken the opening quote and star"
                        // tint=1 is left; cutting at the first space or quote gives star.
                        value = value.substr(0, value.find_first_of(" \"'"));
                        style.sprite = std::string(value);
                        known = !style.sprite.empty();
                        if (known)
                            append(SPRITE_CHARACTER, style);
                    }
                }
                else
                    known = false;
                if (known)
                {
                    // The loop's ++i then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // Dropped whether tags are read or not, so "\r\n" makes a single line break.
        if (text[i] == U'\r')
            continue;
        append(text[i], current());
    }
    return out;
}

// Line feeds keep their places: "abc\nde" becomes "cba\ned".
void StyledText::ReverseLines()
{
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos)
            end = text.size();
        std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start),
                     text.begin() + static_cast<std::ptrdiff_t>(end));
        std::reverse(styleOfChar.begin() + static_cast<std::ptrdiff_t>(start),
                     styleOfChar.begin() + static_cast<std::ptrdiff_t>(end));
        start = end + 1;
    }
}

} // namespace Engine
