// How a collectible came to the player; stored by value.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

enum class AcquisitionMethod : std::int32_t
{
    Purchased = 0,
    Unlocked = 1,
};

} // namespace Brindell::Zintar2::SaveSystem
