// One parameter of an analytics event: a name with a text, an integer or a real value, and the table of
// the parameter names the game reports (the service's standard names, and the game's own "placement").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Brindell::Zintar2::App
{

class AnalyticsParameter
{
  public:
    static constexpr std::string_view AdFormat = "ad_format";
    static constexpr std::string_view Currency = "currency";
    static constexpr std::string_view Items = "items";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view LevelName = "level_name";
    static constexpr std::string_view Placement = "placement";
    static constexpr std::string_view Score = "score";
    static constexpr std::string_view Success = "success";
    static constexpr std::string_view Value = "value";
    static constexpr std::string_view VirtualCurrencyName = "virtual_currency_name";

    // Each single-value form sets exactly one of the three values.
    AnalyticsParameter(std::string_view _name, std::string_view _text)
        : AnalyticsParameter(_name, std::string(_text), std::nullopt, std::nullopt)
    {
    }
    AnalyticsParameter(std::string_view _name, const char* _text)
        : AnalyticsParameter(_name, std::string(_text != nullptr ? _text : ""), std::nullopt, std::nullopt)
    {
    }
    AnalyticsParameter(std::string_view _name, std::int64_t _integer)
        : AnalyticsParameter(_name, std::nullopt, _integer, std::nullopt)
    {
    }
    AnalyticsParameter(std::string_view _name, int _integer)
        : AnalyticsParameter(_name, std::nullopt, std::int64_t{_integer}, std::nullopt)
    {
    }
    AnalyticsParameter(std::string_view _name, double _real)
        : AnalyticsParameter(_name, std::nullopt, std::nullopt, _real)
    {
    }
    // All three at once; the service takes the text when there is one, else the integer, else the real.
    AnalyticsParameter(std::string_view _name, std::optional<std::string> _stringValue,
                       std::optional<std::int64_t> _longValue, std::optional<double> _doubleValue)
        : name(_name), paramaterStringValue(std::move(_stringValue)), parameterLongValue(_longValue),
          parameterDoubleValue(_doubleValue)
    {
        if (paramaterStringValue)
            value = *paramaterStringValue;
        else if (parameterLongValue)
            value = *parameterLongValue;
        else
            value = parameterDoubleValue.value_or(0.0);
    }

    std::string name;
    std::optional<std::string> paramaterStringValue;
    std::optional<std::int64_t> parameterLongValue;
    std::optional<double> parameterDoubleValue;
    // What the service would receive.
    std::variant<std::string, std::int64_t, double> value;
};

} // namespace Brindell::Zintar2::App
