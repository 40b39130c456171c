// One parameter of an analytics event: a name with a text, integer or floating value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Brindell::Zintar2::App
{

// The name and any text are copied into the object, so the views passed in need not outlive the
// constructor.
class AnalyticsParameter
{
  public:
    // The analytics service's standard parameter names.
    static constexpr std::string_view LevelName = "level_name";
    static constexpr std::string_view Success = "success";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view Score = "score";
    static constexpr std::string_view VirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view Value = "value";
    static constexpr std::string_view AdFormat = "ad_format";
    static constexpr std::string_view Placement = "placement";

    AnalyticsParameter(std::string_view _name, std::string_view _text)
        : name(_name), value(std::string(_text))
    {
    }
    // The text must not be null, since a std::string is built from it directly.
    AnalyticsParameter(std::string_view _name, const char* _text) : name(_name), value(std::string(_text)) {}
    AnalyticsParameter(std::string_view _name, std::int64_t _integer) : name(_name), value(_integer) {}
    // Without this overload a plain int would be ambiguous, as it converts equally well to
    // std::int64_t and to double. Other integer types, such as unsigned, still need a cast.
    AnalyticsParameter(std::string_view _name, int _integer) : name(_name), value(std::int64_t{_integer}) {}
    AnalyticsParameter(std::string_view _name, double _floating) : name(_name), value(_floating) {}

    std::string name;
    // The constructor used decides the alternative: index 0 is text, 1 an integer, 2 a floating
    // value.
    std::variant<std::string, std::int64_t, double> value;
};

} // namespace Brindell::Zintar2::App
