// Names of the collectible types, as the "type" tags of collectibles spell them.
#pragma once

#include "game/levels/definitions/CollectibleType.h"

#include <array>
#include <optional>
#include <string_view>

namespace Brindell::Zintar2::Definitions
{

// Converts between collectible types and their names, with the switch in ExGetName as the single
// source of the spelling and the reverse lookup searching through it.
class CollectibleTypeExtensions
{
  public:
    CollectibleTypeExtensions() = delete;

    // A new type must be added here as well as to the switch, otherwise lookups that walk this
    // list never find it.
    static constexpr std::array<CollectibleType, 3> AllValues = {
        CollectibleType::Character, CollectibleType::Background, CollectibleType::Cube};

    static std::optional<std::string_view> ExGetName(CollectibleType _type)
    {
        switch (_type)
        {
        case CollectibleType::Character:
            return "Character";
        case CollectibleType::Background:
            return "Background";
        case CollectibleType::Cube:
            return "Cube";
        }
        // Reached only by a number outside the enumerators, such as 3 cast to the type.
        return std::nullopt;
    }
    static bool TryGetFromName(std::string_view _name, CollectibleType& _type)
    {
        for (const CollectibleType type : AllValues)
        {
            // The match is exact, so "cube" fails; on failure _type keeps its former value.
            if (ExGetName(type) == _name)
            {
                _type = type;
                return true;
            }
        }
        return false;
    }
};

} // namespace Brindell::Zintar2::Definitions
