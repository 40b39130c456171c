/*
 * Reads hex digits into float channels and packs channels back into bytes, both scaling by 255
 * with no gamma step, so parsed bytes pack back unchanged.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
int HexDigit(char _c)
{
    if (_c >= '0' && _c <= '9')
        return _c - '0';
    if (_c >= 'a' && _c <= 'f')
        return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F')
        return _c - 'A' + 10;
    return -1;
}

std::uint32_t Channel(float _value)
{
    // Clamped first so that no channel spills into its neighbour's bits; 0.5 gives 127.5, rounded
    // to 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(_value, 0.0f, 1.0f) * 255.0f));
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view _text)
{
    if (!_text.empty() && _text.front() == '#')
        _text.remove_prefix(1);
    int digits[8] = {};
    if (_text.size() != 3 && _text.size() != 6 && _text.size() != 8)
        return std::nullopt;
    for (std::size_t i = 0; i < _text.size(); ++i)
    {
        digits[i] = HexDigit(_text[i]);
        if (digits[i] < 0)
            return std::nullopt;
    }
    auto pair = [&](int _index) { return (digits[_index] * 16 + digits[_index + 1]) / 255.0f; };
    // A short digit stands for itself twice, as times 17 is times 16 plus one more: 8 becomes
    // 0x88, or 136.
    if (_text.size() == 3)
        return Color{digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1.0f};
    return Color{pair(0), pair(2), pair(4), _text.size() == 8 ? pair(6) : 1.0f};
}

std::uint32_t Color::ToRgba8() const
{
    return (Channel(r) << 24) | (Channel(g) << 16) | (Channel(b) << 8) | Channel(a);
}

} // namespace Engine
