// A linear RGBA colour with components in [0, 1], and its parsing from "#RRGGBB[AA]".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{

struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Also written Color(r, g, b, a): clang 14, which builds the fuzz and sanitizer trees, has no
    // parenthesised aggregate initialisation.
    constexpr Color() = default;
    constexpr Color(float _r, float _g, float _b, float _a = 1.0f) : r(_r), g(_g), b(_b), a(_a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RGB", "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); absent when it does not parse.
    static std::optional<Color> FromHex(std::string_view _text);
    // 0xRRGGBBAA packed for vertex colours.
    std::uint32_t ToRgba8() const;

    Color operator*(const Color& _other) const
    {
        return {r * _other.r, g * _other.g, b * _other.b, a * _other.a};
    }
    bool operator==(const Color&) const = default;
};

} // namespace Engine
