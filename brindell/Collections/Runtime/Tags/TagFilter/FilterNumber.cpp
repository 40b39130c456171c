// Reads filter numbers with the C locale, so that a player's locale never changes a weight.
#include "brindell/Collections/Runtime/Tags/TagFilter/FilterNumber.h"

#include <charconv>
#include <cmath>

namespace Brindell::Collections::Tags
{

bool TryReadFilterNumber(std::string_view _text, float& _value)
{
    while (!_text.empty() && (_text.front() == ' ' || _text.front() == '\t'))
        _text.remove_prefix(1);
    while (!_text.empty() && (_text.back() == ' ' || _text.back() == '\t'))
        _text.remove_suffix(1);
    if (!_text.empty() && _text.front() == '+')
        _text.remove_prefix(1);
    if (_text.empty())
        return false;
    // Digits, a point and an exponent only: "inf" and "nan" are not weights.
    for (char c : _text)
    {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed)
            return false;
    }
    float value = 0.0f;
    const auto result =
        std::from_chars(_text.data(), _text.data() + _text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != _text.data() + _text.size() || !std::isfinite(value))
        return false;
    _value = value;
    return true;
}

} // namespace Brindell::Collections::Tags
