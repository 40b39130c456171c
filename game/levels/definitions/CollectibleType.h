// The kinds of collectibles: the player's figure, the background and the cube.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Definitions
{

enum class CollectibleType : std::int32_t
{
    Character = 0,
    Background = 1,
    Cube = 2,
};

} // namespace Brindell::Zintar2::Definitions
