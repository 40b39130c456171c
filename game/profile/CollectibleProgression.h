// The saved record of an owned collectible: how and when it was acquired, and what it cost.
#pragma once

#include "game/profile/AcquisitionMethod.h"
#include "game/profile/UtcDateTime.h"

#include <cstdint>
#include <string>

namespace Brindell::Zintar2::SaveSystem
{

struct CollectibleProgression
{
    AcquisitionMethod acquisitionMethod = AcquisitionMethod::Purchased;
    UtcDateTime acquisitionTime;
    // Diamonds paid; 0 for an unlocked collectible.
    std::int32_t cost = 0;

    // "Purchased (2024-05-01 13:45:00Z - Cost: 30)".
    std::string ToString() const
    {
        return std::string(acquisitionMethod == AcquisitionMethod::Unlocked ? "Unlocked" : "Purchased") +
               " (" + acquisitionTime.ToString() + " - Cost: " + std::to_string(cost) + ")";
    }
};

} // namespace Brindell::Zintar2::SaveSystem
