// The tunable parameters read by name from the settings' default parameter list. The values are stored
// in content; 13 is not used.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Settings
{

enum class RemoteParameters : std::int32_t
{
    InterstitialInterval = 0,
    TimePerRoomFactor = 1,
    AverageTimeByRoom = 2,
    DiamondsMultiplicator = 3,
    DiamondsPurchaseQuantity = 4,
    ContinuesByLevel = 5,
    AutomaticContinueMaxLevel = 6,
    UnlimitedFreeContinuesMaxLevel = 7,
    LevelDefinition_WorldBasics_1 = 8,
    NoDiamondDoublerMaxLevel = 9,
    NextLevelAssistanceMode = 10,
    DebugOverrideValues = 11,
    TestVariantID = 12,
    DiamondPurchaseCount = 14,
    DiamondPurchaseCooldown = 15,
    RatingMinimumSessionSeconds = 16,
    RatingMinimumTotalPlaySeconds = 17,
    RatingMinimumIntervalDays = 18,
    ClassicTrackVariant = 19,
};

} // namespace Brindell::Zintar2::Settings
