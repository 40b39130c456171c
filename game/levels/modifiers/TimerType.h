// What the play timer times: nothing, each room, or the whole level.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Game
{

enum class TimerType : std::int32_t
{
    none = 0,
    room = 1,
    level = 2,
};

} // namespace Brindell::Zintar2::Game
