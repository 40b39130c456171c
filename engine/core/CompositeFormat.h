// Composite formatting of messages ("{0} of {1}"), the way the game's texts are written:
// indexed placeholders with optional alignment and format, doubled braces for literal ones,
// and absent arguments formatted as empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine
{

// One argument, held without formatting it so that a check that passes costs nothing. Texts are
// viewed, not copied: an argument must not outlive the string it was made from.
class FormatArg
{
  public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool _value) : m_value(_value) {}
    FormatArg(char _value) : m_value(std::string_view(&m_char, 1)), m_char(_value) {}
    FormatArg(int _value) : m_value(static_cast<std::int64_t>(_value)) {}
    FormatArg(long _value) : m_value(static_cast<std::int64_t>(_value)) {}
    FormatArg(long long _value) : m_value(static_cast<std::int64_t>(_value)) {}
    FormatArg(unsigned _value) : m_value(static_cast<std::uint64_t>(_value)) {}
    FormatArg(unsigned long _value) : m_value(static_cast<std::uint64_t>(_value)) {}
    FormatArg(unsigned long long _value) : m_value(static_cast<std::uint64_t>(_value)) {}
    FormatArg(float _value) : m_value(_value) {}
    FormatArg(double _value) : m_value(_value) {}
    FormatArg(const char* _value)
    {
        if (_value != nullptr)
            m_value = std::string_view(_value);
    }
    FormatArg(std::string_view _value) : m_value(_value) {}
    FormatArg(const std::string& _value) : m_value(std::string_view(_value)) {}
    template <class T> FormatArg(const std::optional<T>& _value)
    {
        if (_value)
            *this = FormatArg(*_value);
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    FormatArg(E _value) : m_value(static_cast<std::int64_t>(_value))
    {
    }

    FormatArg(const FormatArg& _other) { *this = _other; }
    FormatArg& operator=(const FormatArg& _other)
    {
        m_char = _other.m_char;
        m_value = _other.m_value;
        if (std::holds_alternative<std::string_view>(m_value) &&
            std::get<std::string_view>(_other.m_value).data() == &_other.m_char)
            m_value = std::string_view(&m_char, 1);
        return *this;
    }

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(m_value); }

    // Default text of the value; _format is the part after ':' in a placeholder ("F2", "D3", "N0"). A digit
    // count beyond MAX_FORMAT_DIGITS counts as MAX_FORMAT_DIGITS.
    std::string ToText(std::string_view _format = {}) const;

  private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string_view> m_value;
    char m_char = 0;
};

// The widest alignment and the most digits or decimals a placeholder may ask for ("{0,-256}",
// "{0:D99}", "{0:F99}"): enough for any text, and far from what would exhaust memory.
constexpr int MAX_FORMAT_ALIGNMENT = 256;
constexpr int MAX_FORMAT_DIGITS = 99;

// Formats _format with _args; std::nullopt when the format is not valid (an unpaired brace,
// a placeholder index beyond the arguments given, an alignment or a digit count beyond the bounds).
std::optional<std::string> TryCompositeFormat(std::string_view _format, std::span<const FormatArg> _args);

// As TryCompositeFormat, but an invalid format yields the raw text.
std::string CompositeFormat(std::string_view _format, std::span<const FormatArg> _args);

// Shortest text that reads back as the same float ("0.1", "5", "1E+10" stays "1E+10").
std::string FormatFloat(float _value);
std::string FormatDouble(double _value);

} // namespace Engine
