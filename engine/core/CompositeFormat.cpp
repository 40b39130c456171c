/*
 * Turns a message with numbered placeholders into text. TryCompositeFormat walks the format once,
 * copies plain characters, unescapes doubled braces and cuts each placeholder into index,
 * alignment and format; FormatArg::ToText then picks the style by the type held and the format's
 * letter. A malformed placeholder makes the whole call fail, and CompositeFormat answers that with
 * the raw format. The digit and alignment limits are checked before any padding is made, which
 * bounds the memory a placeholder can ask for.
 */
#include "engine/core/CompositeFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace Engine
{
namespace
{

// Shortest round-trip digits, written in plain notation for everyday magnitudes and with a
// signed two-digit exponent beyond them, as the game's platform prints numbers.
template <class F> std::string ShortestText(F _value)
{
    if (std::isnan(_value))
        return "NaN";
    if (std::isinf(_value))
        return _value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, _value, std::chars_format::scientific);
    std::string scientific(buffer, result.ptr);
    const auto ePos = scientific.find('e');
    std::string mantissa = scientific.substr(0, ePos);
    // The digits and the exponent are taken apart and laid out again: 1500 arrives as "1.5e+03",
    // giving digits "15" and exponent 3.
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits.push_back(c);
    // The upper limit of plain notation depends on the type: 1e10 prints as "1E+10" from a float
    // but as "10000000000" from a double.
    const int precision = std::is_same_v<F, float> ? 7 : 15;
    std::string text;
    if (exponent >= -5 && exponent < precision)
    {
        if (exponent < 0)
        {
            // 0.05 has digits "5" and exponent -2, so one zero goes in before them.
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        else if (static_cast<int>(digits.size()) <= exponent + 1)
        {
            text = digits +
                   std::string(static_cast<std::size_t>(exponent + 1 - static_cast<int>(digits.size())), '0');
        }
        else
        {
            // 12.5 has digits "125" and exponent 1, so the point goes after two of them.
            text = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                   digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    }
    else
    {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text.append(".").append(digits, 1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        text += exponentText;
    }
    // Negative zero prints as plain "0".
    if (negative && text != "0")
        text.insert(text.begin(), '-');
    return text;
}

std::string FixedText(double _value, int _decimals)
{
    // Room for the longest double, 309 digits before the point, with sign, point and
    // MAX_FORMAT_DIGITS decimals; callers must keep _decimals within that limit, as DecimalsOf
    // does.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", _decimals, _value);
    return buffer;
}

std::string GroupThousands(const std::string& _fixed)
{
    const bool negative = !_fixed.empty() && _fixed[0] == '-';
    std::string body = negative ? _fixed.substr(1) : _fixed;
    const auto dot = body.find('.');
    std::string integer = body.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : body.substr(dot);
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i)
    {
        // A comma goes in wherever the digits left are a multiple of three: "1234567" gets one
        // with 6 left and one with 3 left, "1,234,567". The sign was taken off first so that it is
        // not counted.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(integer[i]);
    }
    return (negative ? "-" : "") + grouped + fraction;
}

// The digit count after the format letter, or nothing when there is none or it does not read.
std::optional<int> DigitsOf(std::string_view _format)
{
    if (_format.size() <= 1)
        return std::nullopt;
    int digits = 0;
    auto [ptr, ec] = std::from_chars(_format.data() + 1, _format.data() + _format.size(), digits);
    // A number too big for int still reads as a count, the largest one, so that the bounds check
    // refuses it instead of taking it for no count at all.
    if (ec == std::errc::result_out_of_range && ptr == _format.data() + _format.size())
        return std::numeric_limits<int>::max();
    if (ec != std::errc() || ptr != _format.data() + _format.size())
        return std::nullopt;
    return digits;
}

int DecimalsOf(std::string_view _format, int _default)
{
    // Without a readable count the default applies; a negative one becomes 0, and "F150" gets 99
    // decimals.
    return std::clamp(DigitsOf(_format).value_or(_default), 0, MAX_FORMAT_DIGITS);
}

} // namespace

std::string FormatFloat(float _value)
{
    return ShortestText(_value);
}
std::string FormatDouble(double _value)
{
    return ShortestText(_value);
}

std::string FormatArg::ToText(std::string_view _format) const
{
    // Clearing bit 0x20 makes an ASCII letter upper case, so "f2" and "F2" are the same.
    const char kind = _format.empty() ? '\0' : static_cast<char>(_format[0] & ~0x20);
    return std::visit(
        [&](const auto& _held) -> std::string
        {
            using H = std::decay_t<decltype(_held)>;
            if constexpr (std::is_same_v<H, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<H, bool>)
                return _held ? "True" : "False";
            else if constexpr (std::is_same_v<H, std::string_view>)
                return std::string(_held);
            else
            {
                const double asDouble = static_cast<double>(_held);
                if (kind == 'F')
                    return FixedText(asDouble, DecimalsOf(_format, 2));
                if (kind == 'N')
                    return GroupThousands(FixedText(asDouble, DecimalsOf(_format, 2)));
                if constexpr (std::is_integral_v<H>)
                {
                    std::string text = std::to_string(_held);
                    if (kind == 'D')
                    {
                        // The width counts digits without the sign: -5 with "D3" gives "-005". A
                        // longer number is not cut.
                        const int width = DecimalsOf(_format, 0);
                        const bool negative = !text.empty() && text[0] == '-';
                        std::string digits = negative ? text.substr(1) : text;
                        if (static_cast<int>(digits.size()) < width)
                            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
                        text = (negative ? "-" : "") + digits;
                    }
                    return text;
                }
                else
                    return ShortestText(_held);
            }
        },
        m_value);
}

std::optional<std::string> TryCompositeFormat(std::string_view _format, std::span<const FormatArg> _args)
{
    std::string out;
    out.reserve(_format.size() + 16);
    for (std::size_t i = 0; i < _format.size(); ++i)
    {
        const char c = _format[i];
        if (c == '}')
        {
            if (i + 1 < _format.size() && _format[i + 1] == '}')
            {
                out.push_back('}');
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{')
        {
            out.push_back(c);
            continue;
        }
        if (i + 1 < _format.size() && _format[i + 1] == '{')
        {
            out.push_back('{');
            ++i;
            continue;
        }
        const auto close = _format.find('}', i + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view inside = _format.substr(i + 1, close - i - 1);
        std::string_view formatPart;
        // The format is cut off first, so a comma inside it is not taken for an alignment:
        // "0,-6:F2" leaves "0,-6" here and "F2" as the format.
        if (const auto colon = inside.find(':'); colon != std::string_view::npos)
        {
            formatPart = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = inside.find(','); comma != std::string_view::npos)
        {
            std::string_view alignText = inside.substr(comma + 1);
            // from_chars skips no spaces, so they are removed before the number is read.
            while (!alignText.empty() && alignText.front() == ' ')
                alignText.remove_prefix(1);
            auto [ptr, ec] =
                std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            if (ec != std::errc() || ptr != alignText.data() + alignText.size() ||
                alignment < -MAX_FORMAT_ALIGNMENT || alignment > MAX_FORMAT_ALIGNMENT)
                return std::nullopt;
            inside = inside.substr(0, comma);
        }
        while (!inside.empty() && inside.back() == ' ')
            inside.remove_suffix(1);
        std::size_t index = 0;
        // The whole text must be an unsigned number: "{-1}", "{}" and "{ 0}" all fail, as does an
        // index with no argument.
        auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        if (inside.empty() || ec != std::errc() || ptr != inside.data() + inside.size() ||
            index >= _args.size())
            return std::nullopt;
        // Refused here because ToText would quietly clamp the count to the limit.
        if (DigitsOf(formatPart).value_or(0) > MAX_FORMAT_DIGITS)
            return std::nullopt;
        std::string text = _args[index].ToText(formatPart);
        // A positive alignment puts the spaces in front, a negative one behind: 42 gets three
        // leading spaces with 5 and three trailing ones with -5. Text already wider is kept whole.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width)
        {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        // The loop's increment then steps past the closing brace.
        i = close;
    }
    return out;
}

std::string CompositeFormat(std::string_view _format, std::span<const FormatArg> _args)
{
    if (auto text = TryCompositeFormat(_format, _args))
        return *text;
    return std::string(_format);
}

} // namespace Engine
