// How far the player went with a twist's explanation; stored by value.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

enum class ModifierTutorialStatus : std::int32_t
{
    New = 0,
    Seen = 1,
    Discarded = 2,
};

} // namespace Brindell::Zintar2::SaveSystem
