// What the developer menu's commands do to the live profile and the stored preferences, apart from any
// view: locking, unlocking and gilding levels, unlocking worlds and collectibles, and the reset.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brindell::Zintar2::DevTools
{

class DeveloperProfileCommands
{
  public:
    DeveloperProfileCommands() = delete;

    // The preferences the reset forgets besides the profile: the consent answers and each track's last
    // selected level.
    static const std::vector<std::string>& ResetPreferenceNames();

    // Locks an unlocked level (its record is dropped) or unlocks a locked one, then saves; whether it is
    // unlocked now. Nothing without a profile.
    static std::optional<bool> ToggleLevelLock(const std::string& _levelGameId);

    enum class GoldToggle
    {
        // A locked level, a gold level without a record, or no profile: nothing changed.
        Refused,
        // The record's gold flag was cleared.
        Cleared,
        // A victory with the gold flag and nothing else was pushed: one more play, no time, no stars.
        Gilded,
    };
    static GoldToggle ToggleLevelGold(const std::string& _levelGameId);

    // Every level of every world of "_worlds", in database and list order, unlocked; saves when any was
    // locked. How many were.
    static int UnlockAllLevels();
    // The first level of each world, unlocked; saves when any was locked. How many were.
    static int UnlockAllWorlds();

    // Every collectible of the collections, in the carousel's order (by collection index), acquired as
    // unlocked at no cost; the ids acquired now.
    static std::vector<std::string> UnlockAllCollectibles();
    // Gives an owned collectible back, or acquires it as unlocked at no cost; whether the profile took the
    // change (the last owned collectible of its type cannot be given back). Not saved.
    static bool ToggleCollectible(const std::string& _collectibleId);

    // A new profile, saved, and the reset preferences deleted.
    static void ResetSave();
};

} // namespace Brindell::Zintar2::DevTools
