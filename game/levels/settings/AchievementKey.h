// The game's own names for its achievements, and the groups of threshold values the settings keep.
// Stored by value.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"

#include <cstdint>

namespace Brindell::Zintar2::App
{

// The numbers are what gets stored, so an existing key must keep its value even if the list is
// reordered or a key is dropped. They run from 1 to 31 without a gap, and 0 is left out, so a
// zeroed field matches no key.
enum class AchievementKey : std::int32_t
{
    // The 500 is only part of the identifier. Nothing here reads a threshold out of a name, so
    // changing the amount needed does not happen in this list.
    Diamonds_500 = 1,
    AThousandDeaths = 2,
    AllWorldBasics = 3,
    AllWorldColorblind = 4,
    AllWorldColorist = 5,
    AllWorldEmpty = 6,
    // The five extra worlds hold 7 to 11, so the value is the world's number plus 6. The run
    // cannot grow in place: a sixth would need 12, which AllWorldFollowing holds.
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
    // The shorter time has the lower value, 19 against 20, while the star keys further down rise
    // with their amounts. Comparing values therefore says nothing about which achievement is
    // harder.
    BestReaction_50ms = 19,
    BestReaction_100ms = 20,
    Challenge_8Levels_1Star = 21,
    Credits = 22,
    Daily_3Consecutives = 23,
    Daily_7Consecutives = 24,
    // The values step by one, 25, 26 and 27, while the amounts in the names go 100, 200 and 400,
    // so an amount cannot be computed from the value.
    Earn_100Stars = 25,
    Earn_200Stars = 26,
    Earn_400Stars = 27,
    FirstLevel = 28,
    UltimateSurvivor_3Stars = 29,
    Unlock_10Characters = 30,
    // Holds the highest value in use, so the next new key takes 32. It also needs a row of its own
    // in the name table below, which is written by hand and does not follow the enumeration.
    UnlockChallengeTrack = 31,
};

// Numbered separately from the keys: 1 is DailyConsecutives here but Diamonds_500 above. A stored
// number therefore means something only together with its type, and casting from one to the other
// gives an unrelated entry.
enum class AchievementKeyCategory : std::int32_t
{
    DailyConsecutives = 1,
    EarnStars = 2,
    BestReactionTime = 3,
};

} // namespace Brindell::Zintar2::App

// The keys' names, for messages and the content's tables.
ZT_ENUM_NAMES(Brindell::Zintar2::App::AchievementKey,
              {Brindell::Zintar2::App::AchievementKey::Diamonds_500, "Diamonds_500"},
              {Brindell::Zintar2::App::AchievementKey::AThousandDeaths, "AThousandDeaths"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldBasics, "AllWorldBasics"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldColorblind, "AllWorldColorblind"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldColorist, "AllWorldColorist"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldEmpty, "AllWorldEmpty"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldExtra1, "AllWorldExtra1"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldExtra2, "AllWorldExtra2"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldExtra3, "AllWorldExtra3"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldExtra4, "AllWorldExtra4"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldExtra5, "AllWorldExtra5"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldFollowing, "AllWorldFollowing"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldGeometrist, "AllWorldGeometrist"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldImpossible, "AllWorldImpossible"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldLiar, "AllWorldLiar"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldLogical, "AllWorldLogical"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldMissingDoor, "AllWorldMissingDoor"},
              {Brindell::Zintar2::App::AchievementKey::AllWorldRainbow, "AllWorldRainbow"},
              {Brindell::Zintar2::App::AchievementKey::BestReaction_50ms, "BestReaction_50ms"},
              {Brindell::Zintar2::App::AchievementKey::BestReaction_100ms, "BestReaction_100ms"},
              {Brindell::Zintar2::App::AchievementKey::Challenge_8Levels_1Star, "Challenge_8Levels_1Star"},
              {Brindell::Zintar2::App::AchievementKey::Credits, "Credits"},
              {Brindell::Zintar2::App::AchievementKey::Daily_3Consecutives, "Daily_3Consecutives"},
              {Brindell::Zintar2::App::AchievementKey::Daily_7Consecutives, "Daily_7Consecutives"},
              {Brindell::Zintar2::App::AchievementKey::Earn_100Stars, "Earn_100Stars"},
              {Brindell::Zintar2::App::AchievementKey::Earn_200Stars, "Earn_200Stars"},
              {Brindell::Zintar2::App::AchievementKey::Earn_400Stars, "Earn_400Stars"},
              {Brindell::Zintar2::App::AchievementKey::FirstLevel, "FirstLevel"},
              {Brindell::Zintar2::App::AchievementKey::UltimateSurvivor_3Stars, "UltimateSurvivor_3Stars"},
              {Brindell::Zintar2::App::AchievementKey::Unlock_10Characters, "Unlock_10Characters"},
              {Brindell::Zintar2::App::AchievementKey::UnlockChallengeTrack, "UnlockChallengeTrack"});
