// The flags of the menu's visible-elements mask: which parts of the interface may show now.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::FrontEnd
{

enum class UIElements : std::int32_t
{
    None = 0,
    MainButton = 1,
    MoneyCounter = 8,
    RetryButton = 128,
    StepCounter = 256,
    RoomCounter = 512,
    Timer = 1024,
    InstructionText = 2048,
    PerformanceBar = 8192,
    All = -1,
};

constexpr UIElements operator|(UIElements _a, UIElements _b)
{
    return static_cast<UIElements>(static_cast<std::int32_t>(_a) | static_cast<std::int32_t>(_b));
}

} // namespace Brindell::Zintar2::FrontEnd
