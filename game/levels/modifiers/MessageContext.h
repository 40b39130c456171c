// When an in-game announcement of a modifier is shown: as its room starts or as it ends.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Levels::Modifiers
{

enum class MessageContext : std::int32_t
{
    roomStart = 0,
    roomEnd = 1,
};

} // namespace Brindell::Zintar2::Levels::Modifiers
