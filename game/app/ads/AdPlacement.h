// Where in the game an advertisement is asked for; its name in lower case is the analytics placement.
#pragma once

#include <cstdint>
#include <string_view>

namespace Brindell::Zintar2::App
{

enum class AdPlacement : std::int32_t
{
    None = 0,
    Continue = 1,
    Multiply = 2,
    PurchaseDiamonds = 3,
    Retry = 4,
    Back = 5,
    Next = 6,
};

constexpr std::string_view ExGetName(AdPlacement _placement)
{
    switch (_placement)
    {
    case AdPlacement::None:
        return "None";
    case AdPlacement::Continue:
        return "Continue";
    case AdPlacement::Multiply:
        return "Multiply";
    case AdPlacement::PurchaseDiamonds:
        return "PurchaseDiamonds";
    case AdPlacement::Retry:
        return "Retry";
    case AdPlacement::Back:
        return "Back";
    case AdPlacement::Next:
        return "Next";
    }
    return {};
}

} // namespace Brindell::Zintar2::App
