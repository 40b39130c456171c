// The answer to selecting or deselecting a collectible.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

enum class CollectibleActivationResult : std::int32_t
{
    Ok = 0,
    Unchanged = 1,
    NotOwned = 2,
};

} // namespace Brindell::Zintar2::SaveSystem
