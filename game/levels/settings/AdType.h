// The three advertisement formats, stored by value in the settings' ad descriptions.
#pragma once

#include <cstdint>
#include <string_view>

namespace Brindell::Zintar2::App
{

enum class AdType : std::int32_t
{
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
};

// "Banner", "Interstitial", "Rewarded"; empty for a value outside the enumeration.
constexpr std::string_view ExGetName(AdType _type)
{
    switch (_type)
    {
    case AdType::Banner:
        return "Banner";
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::Rewarded:
        return "Rewarded";
    }
    return {};
}

} // namespace Brindell::Zintar2::App
