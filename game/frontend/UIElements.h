// The flags of the menu's visible-elements mask: which parts of the interface may show now. An element's
// flag may combine several bits.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::FrontEnd
{

enum class UIElements : std::int32_t
{
    None = 0,
    MainButton = 1,
    SettingsButton = 2,
    MoneyCounter = 8,
    CollectionsButton = 16,
    TrackButton = 32,
    BackButton = 64,
    RetryButton = 128,
    StepCounter = 256,
    RoomCounter = 512,
    Timer = 1024,
    InstructionText = 2048,
    PerformanceButton = 4096,
    PerformanceBar = 8192,
    TopLeftButtonsContainer = 16384,
    All = -1,
};

constexpr UIElements operator|(UIElements _a, UIElements _b)
{
    return static_cast<UIElements>(static_cast<std::int32_t>(_a) | static_cast<std::int32_t>(_b));
}

constexpr UIElements operator&(UIElements _a, UIElements _b)
{
    return static_cast<UIElements>(static_cast<std::int32_t>(_a) & static_cast<std::int32_t>(_b));
}

constexpr UIElements operator~(UIElements _a)
{
    return static_cast<UIElements>(~static_cast<std::int32_t>(_a));
}

} // namespace Brindell::Zintar2::FrontEnd
