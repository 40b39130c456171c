// The game's own names for its achievements, and the groups of threshold values the settings keep.
// Stored by value.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::App
{

// Values run from 1 to 31 without a gap, and 0 names no achievement. Because the numbers are what
// is stored, a new key needs an unused number and existing keys must keep theirs.
enum class AchievementKey : std::int32_t
{
    Diamonds_500 = 1,
    AThousandDeaths = 2,
    AllWorldBasics = 3,
    AllWorldColorblind = 4,
    AllWorldColorist = 5,
    AllWorldEmpty = 6,
    AllWorldExtra1 = 7,
    AllWorldExtra2 = 8,
    AllWorldExtra3 = 9,
    AllWorldExtra4 = 10,
    AllWorldExtra5 = 11,
    AllWorldFollowing = 12,
    AllWorldGeometrist = 13,
    AllWorldImpossible = 14,
    AllWorldLiar = 15,
    AllWorldLogical = 16,
    AllWorldMissingDoor = 17,
    AllWorldRainbow = 18,
    BestReaction_50ms = 19,
    BestReaction_100ms = 20,
    Challenge_8Levels_1Star = 21,
    Credits = 22,
    Daily_3Consecutives = 23,
    Daily_7Consecutives = 24,
    Earn_100Stars = 25,
    Earn_200Stars = 26,
    Earn_400Stars = 27,
    FirstLevel = 28,
    UltimateSurvivor_3Stars = 29,
    Unlock_10Characters = 30,
    UnlockChallengeTrack = 31,
};

// Numbered separately from AchievementKey: 1 is DailyConsecutives here but Diamonds_500 there, so
// the two must not be cast into each other.
enum class AchievementKeyCategory : std::int32_t
{
    DailyConsecutives = 1,
    EarnStars = 2,
    BestReactionTime = 3,
};

} // namespace Brindell::Zintar2::App
