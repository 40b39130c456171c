// The profile's levels, tutorials, collectibles, achievements, strikes, totals and devices.
#include "game/profile/PlayerState.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/CompositeFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectibleTypeExtensions.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/profile/PlayerRankLadder.h"
#include "game/profile/TrackLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace Brindell::Zintar2::SaveSystem
{
using Collections::Definitions::GameConfig;
using Definitions::CollectibleDefinition;
using Definitions::CollectibleType;
using Definitions::DatabaseIds;

namespace
{
// The collectibles that the counts look at: those on sale, of one type or of all.
std::string CountingFilter(std::optional<CollectibleType> _type)
{
    // A type that ExGetName has no name for adds no clause, so the filter then covers all types.
    std::string filter = "status=ok";
    if (_type)
        if (const auto name = Definitions::CollectibleTypeExtensions::ExGetName(*_type))
            filter += " && type=" + std::string(*name);
    return filter;
}

// Null entries are skipped here, so _visit can take a plain reference. The pooled list is held by
// the lease for the length of the walk.
template <class F> void ForEachCountedCollectible(std::optional<CollectibleType> _type, F&& _visit)
{
    typename Collections::Pooling::PoolList<CollectibleDefinition*>::Lease definitions;
    GameConfig::FillWithDefinitionsFromFilter<CollectibleDefinition>(DatabaseIds::COLLECTIBLES, *definitions,
                                                                     CountingFilter(_type));
    for (const CollectibleDefinition* definition : *definitions)
        if (definition != nullptr)
            _visit(*definition);
}

// A level counts as unplayed while it has no record or a record of no attempt.
bool IsUnplayed(const std::map<std::string, LevelProgression>& _records, const std::string& _levelGameId)
{
    // The play count decides, not the record's presence, since ForceProgressionUpdate can store a
    // record that has no attempt in it.
    const auto found = _records.find(_levelGameId);
    return found == _records.end() || found->second.playCount == 0;
}

// Four random words written as 32 hex digits. The zero padding keeps each word at eight digits, so
// 0x2a becomes 0000002a and the length never varies.
std::string NewDeviceGUID()
{
    std::random_device source;
    // Room for 32 digits and the terminator. Each snprintf also writes a zero, which the next word
    // overwrites; the last one lands on index 32.
    char text[33];
    for (int word = 0; word < 4; ++word)
        std::snprintf(text + word * 8, 9, "%08x", static_cast<unsigned>(source()));
    return std::string(text, 32);
}

const char* BoolText(bool _value)
{
    return _value ? "True" : "False";
}

// A number outside the three named values, which this enum can hold, leaves the switch and gives
// "Unknown".
const char* StatusName(ModifierTutorialStatus _status)
{
    switch (_status)
    {
    case ModifierTutorialStatus::New:
        return "New";
    case ModifierTutorialStatus::Seen:
        return "Seen";
    case ModifierTutorialStatus::Discarded:
        return "Discarded";
    }
    return "Unknown";
}
} // namespace

// ---- Levels ----

bool PlayerState::TryGetProgressionForLevel(const std::string& _levelGameId,
                                            LevelProgression& _progression) const
{
    // Without a record _progression is left as it was. The push methods rely on this: they pass in
    // a fresh all-zero record and merge into it whether or not one was found.
    const auto found = progressionByLevel.find(_levelGameId);
    if (found == progressionByLevel.end())
        return false;
    _progression = found->second;
    return true;
}

bool PlayerState::IsLevelUnlocked(const std::string& _levelGameId) const
{
    // Either container makes a level unlocked: the set while it waits to be played, the map once
    // it has a record. A victory takes the id out of the set, and the record then keeps the level
    // open.
    return unlockedUnplayedLevels.contains(_levelGameId) || progressionByLevel.contains(_levelGameId);
}

void PlayerState::UnlockLevel(const std::string& _levelGameId)
{
    // Without this check a level that already has a record would be listed as unplayed again, and
    // listeners would hear of a change that did not happen.
    if (IsLevelUnlocked(_levelGameId))
        return;
    unlockedUnplayedLevels.insert(_levelGameId);
    OnLevelLockStatusChanged.Raise();
    MarkDirty();
}

// The record has to go as well, because a record alone counts as unlocked. The level's stars, gold
// cube and deaths leave the totals with it, as those are summed from the records, while
// TotalPlayedTime keeps its value.
void PlayerState::LockLevel(const std::string& _levelGameId)
{
    if (!IsLevelUnlocked(_levelGameId))
        return;
    unlockedUnplayedLevels.erase(_levelGameId);
    progressionByLevel.erase(_levelGameId);
    OnLevelLockStatusChanged.Raise();
    OnPlayCountChanged.Raise();
    MarkDirty();
}

// Works on a copy of the record, merges the result into it under this device's index and stores it
// back. The caller gets the merged record through _merged and what it improved as the return
// value.
LevelProgressionImprovements PlayerState::PushVictoryResultForLevel(const std::string& _levelGameId,
                                                                    const LevelVictoryResult& _result,
                                                                    LevelProgression& _merged)
{
    // A time the play manager never set would make the total infinite for good.
    if (std::isfinite(_result.timeSeconds) && _result.timeSeconds > 0.0f)
        TotalPlayedTime += _result.timeSeconds;
    LevelProgression progression;
    TryGetProgressionForLevel(_levelGameId, progression);
    unlockedUnplayedLevels.erase(_levelGameId);
    OnPlayCountChanged.Raise();
    const LevelProgressionImprovements improvements =
        progression.MergeWithVictoryResult(_result, DeviceGUIDIndex());
    // Must come before the next statement, which moves progression into the map and leaves nothing
    // dependable to copy.
    _merged = progression;
    progressionByLevel[_levelGameId] = std::move(progression);
    MarkDirty();
    // Raised once the record is stored, so a listener that asks for TotalEarnedStars gets the new
    // sum. Gold is 22, that is 16 + 4 + 2, and does not hold the Stars bit of 1, so a gold cube
    // without new stars stays silent here.
    if (HasImprovement(improvements, LevelProgressionImprovements::Stars))
        OnStarsUnlocked.Raise();
    return improvements;
}

// Follows the same copy, merge and store steps as a victory, and a first death likewise creates
// the record. What the merge improved is not passed on, and TotalPlayedTime is not touched.
void PlayerState::PushDeathResultForLevel(const std::string& _levelGameId, const LevelDeathResult& _result)
{
    LevelProgression progression;
    TryGetProgressionForLevel(_levelGameId, progression);
    OnPlayCountChanged.Raise();
    progression.MergeWithDeathResult(_result, DeviceGUIDIndex());
    progressionByLevel[_levelGameId] = std::move(progression);
    MarkDirty();
}

// Replaces the whole record instead of merging into it, and raises no event, so listeners are not
// told of the new values.
void PlayerState::ForceProgressionUpdate(const std::string& _levelGameId,
                                         const LevelProgression& _progression)
{
    progressionByLevel[_levelGameId] = _progression;
    MarkDirty();
}

// Looks only at records, not at locks: a daily level without a record counts even when it is not
// unlocked, unlike in GetUnplayedLevelByTrackCount.
int PlayerState::GetUnplayedDailyLevelCount() const
{
    typename Collections::Pooling::PoolList<Definitions::TrackDefinition*>::Lease tracks;
    GameConfig::FillWithDefinitionsFromFilter<Definitions::TrackDefinition>(DatabaseIds::TRACKS, *tracks,
                                                                            "status=ok && type=daily");
    int count = 0;
    for (const Definitions::TrackDefinition* track : *tracks)
    {
        if (track == nullptr)
            continue;
        for (const Definitions::WorldDefinition* world : track->WorldDefinitions())
            if (world != nullptr)
                for (const Definitions::LevelDefinition* level : world->LevelDefinitions())
                    if (level != nullptr && IsUnplayed(progressionByLevel, level->GameId()))
                        ++count;
    }
    return count;
}

int PlayerState::GetUnplayedLevelByTrackCount(const std::string& _trackGameId) const
{
    const Definitions::TrackDefinition* track = TrackLookup::ByGameId(_trackGameId);
    if (track == nullptr)
        return 0;
    int count = 0;
    for (const Definitions::WorldDefinition* world : track->WorldDefinitions())
    {
        if (world == nullptr)
            continue;
        for (const Definitions::LevelDefinition* level : world->LevelDefinitions())
        {
            if (level == nullptr)
                continue;
            // A record settles the matter by its play count. Without one, the level counts only if
            // it is open from the start or has been unlocked. A track with one played level, one
            // open from the start without a record and one locked level gives 1.
            const auto found = progressionByLevel.find(level->GameId());
            if (found != progressionByLevel.end()
                    ? found->second.playCount == 0
                    : (level->unlockedAtStart || IsLevelUnlocked(level->GameId())))
                ++count;
        }
    }
    return count;
}

// ---- Tutorials and twist explanations ----

void PlayerState::MarkTutorialSeen()
{
    HasSeenTutorial = true;
    MarkDirty();
}

void PlayerState::MarkFirstBuyableSeen()
{
    HasSeenFirstBuyable = true;
    MarkDirty();
}

void PlayerState::MaskTutorial(const std::string& _tutorialId)
{
    // The set is created on first use. The readers below treat a missing set like an empty one.
    if (!maskedTutorialIds)
        maskedTutorialIds.emplace();
    // insert reports false for an id already there, so masking the same tutorial twice does not
    // mark the profile dirty again.
    if (maskedTutorialIds->insert(_tutorialId).second)
        MarkDirty();
}

bool PlayerState::HasTutorialBeenMasked(const std::string& _tutorialId) const
{
    return maskedTutorialIds && maskedTutorialIds->contains(_tutorialId);
}

bool PlayerState::HasAnyTutorialBeenMaskedByPrefix(std::string_view _prefix) const
{
    if (!maskedTutorialIds)
        return false;
    // The set is ordered: ids that begin with the prefix start at its lower bound.
    const auto first = maskedTutorialIds->lower_bound(std::string(_prefix));
    // If the id at the lower bound lacks the prefix, no id has it, since one that did would sort
    // earlier. With "a_1" and "c_1" in the set, the prefix "b_" lands on "c_1" and gives false. An
    // empty prefix gives true for any set that is not empty.
    return first != maskedTutorialIds->end() && std::string_view(*first).starts_with(_prefix);
}

void PlayerState::ResetMaskedTutorial(const std::string& _tutorialId)
{
    if (maskedTutorialIds && maskedTutorialIds->erase(_tutorialId) > 0)
        MarkDirty();
}

void PlayerState::ResetAllMaskedTutorials()
{
    if (maskedTutorialIds && !maskedTutorialIds->empty())
    {
        maskedTutorialIds->clear();
        MarkDirty();
    }
}

ModifierTutorialStatus PlayerState::GetModifierTutorialStatus(const std::string& _modifierId) const
{
    // A missing entry means New, so an explanation that was never touched needs no entry in the
    // profile.
    const auto found = modifierTutorialStatuses.find(_modifierId);
    return found == modifierTutorialStatuses.end() ? ModifierTutorialStatus::New : found->second;
}

void PlayerState::SetModifierTutorialStatus(const std::string& _modifierId, ModifierTutorialStatus _status)
{
    // This also covers setting New on an id without an entry, which stores nothing. Setting New
    // over Seen keeps an entry with the value New, whereas ResetModifierTutorialStatus removes the
    // entry.
    if (_status == GetModifierTutorialStatus(_modifierId))
        return;
    modifierTutorialStatuses[_modifierId] = _status;
    MarkDirty();
}

void PlayerState::ResetModifierTutorialStatus(const std::string& _modifierId)
{
    // erase returns how many entries went, so resetting an unknown id leaves the profile unmarked.
    if (modifierTutorialStatuses.erase(_modifierId) > 0)
        MarkDirty();
}

void PlayerState::ResetAllModifierTutorialStatuses()
{
    if (!modifierTutorialStatuses.empty())
    {
        modifierTutorialStatuses.clear();
        MarkDirty();
    }
}

// ---- Collectibles ----

bool PlayerState::TryAcquireCollectible(AcquisitionMethod _method, const std::string& _collectibleId,
                                        int _cost, int& _newBalance)
{
    // Filled in before the first exit, so a refused caller still learns the current balance.
    _newBalance = Diamonds;
    if (IsOwningCollectible(_collectibleId))
        return false;
    if (_cost != 0)
    {
        // A balance equal to the cost is enough. With 80 diamonds a cost of 50 leaves 30; with 30
        // diamonds it is refused and nothing changes.
        if (Diamonds < _cost)
            return false;
        Diamonds -= _cost;
        _newBalance = Diamonds;
        MarkDirty();
        OnDiamondsBalanceChanged.Raise();
    }
    // The amount paid is kept with the entry because TryLockCollectible refunds this figure, not
    // the definition's price at that later time.
    acquiredCollectibles[_collectibleId] = CollectibleProgression{_method, UtcDateTime::Now(), _cost};
    MarkDirty();
    return true;
}

bool PlayerState::TryUnlockCollectible(const std::string& _collectibleId)
{
    // A cost of 0 skips the balance check and the balance event; the variable only serves to fill
    // the parameter.
    int balance = 0;
    return TryAcquireCollectible(AcquisitionMethod::Unlocked, _collectibleId, 0, balance);
}

// Gives an owned collectible back. All refusals come before the first change, so a false return
// leaves the profile as it was.
bool PlayerState::TryLockCollectible(const std::string& _collectibleId)
{
    const auto owned = acquiredCollectibles.find(_collectibleId);
    if (owned == acquiredCollectibles.end())
        return false;
    // A selected collectible cannot be given up, whichever type it is selected for, so
    // enabledCollectibles is not left pointing at something the player no longer owns.
    for (const auto& [type, id] : enabledCollectibles)
        if (id == _collectibleId)
            return false;
    const CollectibleDefinition* definition =
        GameConfig::GetDefinitionFromId<CollectibleDefinition>(DatabaseIds::COLLECTIBLES, _collectibleId);
    const std::optional<CollectibleType> type = definition != nullptr ? definition->Type() : std::nullopt;
    // Without a type there is no group in which to look for another owned collectible, so the
    // request is refused.
    if (!type)
        return false;
    // At least one other collectible of the type must stay owned. Only those with status=ok are
    // visited, so owning another that is off sale does not help.
    int othersOwned = 0;
    ForEachCountedCollectible(type,
                              [&](const CollectibleDefinition& _other)
                              {
                                  if (_other.Id() != _collectibleId && IsOwningCollectible(_other.Id()))
                                      ++othersOwned;
                              });
    if (othersOwned == 0)
        return false;
    // Read before the erase, which makes the iterator invalid.
    const int cost = owned->second.cost;
    acquiredCollectibles.erase(owned);
    // One bought for 50 gives 50 back; one that was unlocked for 0 gives nothing.
    if (cost > 0)
        Diamonds += cost;
    MarkDirty();
    return true;
}

bool PlayerState::IsOwningCollectible(const std::string& _collectibleId) const
{
    return acquiredCollectibles.contains(_collectibleId);
}

bool PlayerState::CanBuy(const CollectibleDefinition& _definition) const
{
    // Ownership is not looked at here; GetBuyableCollectibleCount tests it separately.
    return _definition.DiamondsPrice() == 0 || Diamonds >= _definition.DiamondsPrice();
}

int PlayerState::GetBuyableCollectibleCount(std::optional<CollectibleType> _type) const
{
    int count = 0;
    // Each collectible is held against the full balance on its own. With 100 diamonds, two that
    // cost 80 each count as 2, although buying one would rule out the other.
    ForEachCountedCollectible(_type,
                              [&](const CollectibleDefinition& _definition)
                              {
                                  if (!IsOwningCollectible(_definition.Id()) && CanBuy(_definition))
                                      ++count;
                              });
    return count;
}

int PlayerState::GetOwnedCollectibleCount(std::optional<CollectibleType> _type) const
{
    // The untyped total comes from TotalEarnedCollectibles. The walk below serves a single type
    // and leaves out owned collectibles whose status is not ok.
    if (!_type)
        return TotalEarnedCollectibles();
    int count = 0;
    ForEachCountedCollectible(_type,
                              [&](const CollectibleDefinition& _definition)
                              {
                                  if (IsOwningCollectible(_definition.Id()))
                                      ++count;
                              });
    return count;
}

CollectibleActivationResult
PlayerState::TrySetCollectibleEnabled(CollectibleType _type, const std::string& _collectibleId, bool _enabled)
{
    // Ownership is checked first, for switching off as well as on, so NotOwned takes precedence
    // over Unchanged.
    if (!IsOwningCollectible(_collectibleId))
        return CollectibleActivationResult::NotOwned;
    if (_enabled)
    {
        // The id is searched for under all types, not just _type, so one that is already selected
        // anywhere is reported as Unchanged.
        for (const auto& [type, id] : enabledCollectibles)
            if (id == _collectibleId)
                return CollectibleActivationResult::Unchanged;
        // The map holds one id per type, so this replaces the earlier selection and the caller
        // need not disable that one first.
        enabledCollectibles[_type] = _collectibleId;
        MarkDirty();
        return CollectibleActivationResult::Ok;
    }
    // Only the type's own selection goes: another type's collectible stays selected.
    const auto found = enabledCollectibles.find(_type);
    if (found == enabledCollectibles.end() || found->second != _collectibleId)
        return CollectibleActivationResult::Unchanged;
    enabledCollectibles.erase(found);
    MarkDirty();
    return CollectibleActivationResult::Ok;
}

bool PlayerState::IsCollectibleSelected(const CollectibleDefinition* _definition) const
{
    if (!DebugTools::Assert::IsNotNull(_definition, "CollectionDefinition should not be null"))
        return false;
    const std::optional<CollectibleType> type = _definition->Type();
    if (!type)
        return false;
    const auto found = enabledCollectibles.find(*type);
    return found != enabledCollectibles.end() && found->second == _definition->Id();
}

CollectibleDefinition* PlayerState::SelectedCollectibleDefinition(CollectibleType _type) const
{
    // Callers have to expect null: a type may have no selection.
    const auto found = enabledCollectibles.find(_type);
    if (found == enabledCollectibles.end())
        return nullptr;
    return GameConfig::GetDefinitionFromId<CollectibleDefinition>(DatabaseIds::COLLECTIBLES, found->second);
}

// ---- Achievements ----

bool PlayerState::IsAchievementUnlocked(const std::string& _achievementId) const
{
    return std::find(unlockedAchievementIds.begin(), unlockedAchievementIds.end(), _achievementId) !=
           unlockedAchievementIds.end();
}

void PlayerState::UnlockAchievement(const std::string& _achievementId)
{
    // The ids sit in a plain vector, which would accept duplicates; this check keeps each id in it
    // once, in the order of unlocking.
    if (IsAchievementUnlocked(_achievementId))
        return;
    unlockedAchievementIds.push_back(_achievementId);
    MarkDirty();
}

// ---- Strikes ----

void PlayerState::IncreaseUndefeatedStrike()
{
    ++OngoingUndefeatedStrike;
    // The record follows the running strike. Going from 4 to 5 with a longest of 4 lifts the
    // longest to 5, while a longest of 9 stays 9.
    LongestUndefeatedStrike = std::max(LongestUndefeatedStrike, OngoingUndefeatedStrike);
    MarkDirty();
}

void PlayerState::ResetOngoingUndefeatedStrike()
{
    // Only the running strike ends; LongestUndefeatedStrike keeps its value.
    OngoingUndefeatedStrike = 0;
    MarkDirty();
}

// ---- Totals ----

int PlayerState::TotalEarnedStars() const
{
    // Summed afresh on each call rather than kept as a counter, so it cannot drift from the
    // records. The rank ladder takes its star total from here.
    int stars = 0;
    for (const auto& [id, progression] : progressionByLevel)
        stars += progression.unlockedStars;
    return stars;
}

int PlayerState::TotalEarnedGoldCube() const
{
    return static_cast<int>(std::count_if(progressionByLevel.begin(), progressionByLevel.end(),
                                          [](const auto& _entry) { return _entry.second.gold; }));
}

int PlayerState::TotalDeathCount() const
{
    int deaths = 0;
    for (const auto& [id, progression] : progressionByLevel)
        deaths += progression.deathCount;
    return deaths;
}

std::optional<float> PlayerState::BestReactionTimeSeconds() const
{
    // A record without any reaction holds 0, which is no time at all rather than the best one; an attempt
    // that ended before any reaction pushes the largest float, which is none either.
    std::optional<float> best;
    // value_or lets the first real time be compared with itself. Times of 0, 0.8 and 0.5 give 0.5,
    // and records without any real time leave the result empty.
    for (const auto& [id, progression] : progressionByLevel)
        if (!LevelProgression::CountsAsZero(progression.bestReactionTimeSeconds) &&
            progression.bestReactionTimeSeconds < std::numeric_limits<float>::max())
            best = std::min(best.value_or(progression.bestReactionTimeSeconds),
                            progression.bestReactionTimeSeconds);
    return best;
}

// ---- Devices ----

std::string PlayerState::DeviceGUID()
{
    if (!deviceGUID.empty())
        return deviceGUID;
    // The id is looked for in the member, then in the preferences, and only then made new. It has
    // to be written back, or the next start would make another id and this device would count as a
    // second one.
    deviceGUID = Engine::PlayerPrefs::GetString(PREFNAME_DEVICE_GUID);
    if (deviceGUID.empty())
    {
        deviceGUID = NewDeviceGUID();
        Engine::PlayerPrefs::SetString(PREFNAME_DEVICE_GUID, deviceGUID);
        // Asked for first when a level ends, inside a frame.
        Engine::PlayerPrefs::SaveInBackground();
    }
    return deviceGUID;
}

// The index is the position in knownDeviceGUIDs, and the per-device maps of the records are keyed
// by it. Entries may therefore only be appended: removing or reordering them would hand one
// device's counts to another. An unknown identifier is added by the lookup itself, so with two
// known devices a third gets index 2.
int PlayerState::GetDeviceGUIDIndex(const std::string& _identifier)
{
    const auto found = std::find(knownDeviceGUIDs.begin(), knownDeviceGUIDs.end(), _identifier);
    if (found != knownDeviceGUIDs.end())
        return static_cast<int>(found - knownDeviceGUIDs.begin());
    knownDeviceGUIDs.push_back(_identifier);
    return static_cast<int>(knownDeviceGUIDs.size()) - 1;
}

std::string PlayerState::GetDeviceGUIDFromIndex(int _index) const
{
    // An index outside the list gives an empty string instead of an out-of-range access.
    if (_index < 0 || static_cast<std::size_t>(_index) >= knownDeviceGUIDs.size())
        return {};
    return knownDeviceGUIDs[static_cast<std::size_t>(_index)];
}

// ---- Start-up ----

void PlayerState::FixAlternativeWorldBasicsProgression()
{
    const auto replaced = [](std::string _id)
    {
        const std::string from(WORLD_BASICS_ALTERNATIVE_PREFIX);
        const std::string to(WORLD_BASICS_PREFIX);
        // Replaces each occurrence in the id, not just the leading one. The search goes on behind
        // the inserted text, so a replacement that itself contains the searched text is not
        // matched again without end.
        for (std::size_t at = _id.find(from); at != std::string::npos; at = _id.find(from, at + to.size()))
            _id.replace(at, from.size(), to);
        return _id;
    };
    // The keys are copied first because the loop below inserts and erases records, and a walk over
    // the map itself would be standing on the entry it erases.
    std::vector<std::string> keys;
    for (const auto& [id, progression] : progressionByLevel)
        keys.push_back(id);
    for (const std::string& key : keys)
    {
        if (!key.starts_with(WORLD_BASICS_ALTERNATIVE_PREFIX))
            continue;
        const std::string target = replaced(key);
        // A record that already exists under the target id is neither overwritten nor merged; the
        // alternative record then stays under its own key.
        if (progressionByLevel.contains(target))
            continue;
        // Inserting the target does not disturb the reference to the source, since map nodes stay
        // in place. The old key goes only after the copy is made.
        progressionByLevel[target] = progressionByLevel[key];
        progressionByLevel.erase(key);
    }
    // Copied for the same reason as the keys above. No check of the target is needed here, as
    // inserting an id that the set already holds does nothing.
    const std::vector<std::string> unplayed(unlockedUnplayedLevels.begin(), unlockedUnplayedLevels.end());
    for (const std::string& id : unplayed)
    {
        if (!id.starts_with(WORLD_BASICS_ALTERNATIVE_PREFIX))
            continue;
        unlockedUnplayedLevels.erase(id);
        unlockedUnplayedLevels.insert(replaced(id));
    }
}

// ---- Text dump ----

std::string PlayerState::ToString() const
{
    // Formats a single value one tab deep; the entries of the containers are written two tabs deep
    // under their heading.
    const auto line = [](std::string_view _name, const std::string& _value)
    { return "\t- " + std::string(_name) + ": " + _value + "\n"; };
    std::string text = "PlayerState:\n";
    text += line("VERSION", std::to_string(VERSION));
    text += line("isDirty", BoolText(isDirty));
    text += line("HasSeenFirstBuyable", BoolText(HasSeenFirstBuyable));
    text += line("HasSeenTutorial", BoolText(HasSeenTutorial));
    text += "\t- maskedTutorialIds:\n";
    // A missing set and an empty one look the same in the dump: the heading with nothing below it.
    if (maskedTutorialIds)
        for (const std::string& id : *maskedTutorialIds)
            text += "\t\t- " + id + "\n";
    text += "\t- modifierTutorialStatuses:\n";
    for (const auto& [id, status] : modifierTutorialStatuses)
        text += "\t\t- " + id + ": " + StatusName(status) + "\n";
    text += line("TotalPlayedTime", Engine::FormatFloat(TotalPlayedTime));
    text += line("LongestUndefeatedStrike", std::to_string(LongestUndefeatedStrike));
    text += line("OngoingUndefeatedStrike", std::to_string(OngoingUndefeatedStrike));
    text += line("Diamonds", std::to_string(Diamonds));
    text += "\t- progressionByLevel:\n";
    // The suffix breaks the line after each field. The first field follows the id on its own line,
    // and the later ones start with the three-tab prefix.
    for (const auto& [id, progression] : progressionByLevel)
        text += "\t\t" + id + ":" + progression.ToString("\t\t\t-", "\n");
    text += "\t- unlockedUnplayedLevels:\n";
    for (const std::string& id : unlockedUnplayedLevels)
        text += "\t\t" + id + "\n";
    text += "\t- enabledCollectibles:\n";
    // A type without a name prints as "?", so its entry still appears in the dump.
    for (const auto& [type, id] : enabledCollectibles)
        text += "\t\t" + std::string(Definitions::CollectibleTypeExtensions::ExGetName(type).value_or("?")) +
                ": " + id + "\n";
    text += "\t- acquiredCollectibles:\n";
    for (const auto& [id, collectible] : acquiredCollectibles)
        text += "\t\t" + id + ": " + collectible.ToString() + "\n";
    text += line("lastDailyRewardTime", lastDailyRewardTime.ToString());
    text += line("lastDiamondPurchase", lastDiamondPurchase.ToString());
    text += line("remainingDiamondPurchase", std::to_string(remainingDiamondPurchase));
    text += "\t- unlockedAchievementIds:\n";
    for (const std::string& id : unlockedAchievementIds)
        text += "\t\t- " + id + "\n";
    // Worked out from the stars at this moment, not read from a saved field. When the settings are
    // missing, the dump therefore also logs the ladder's warning.
    text += line("Player Rank", PlayerStats::PlayerRankLadder::GetCurrentRank(*this).ToString());
    return text;
}

} // namespace Brindell::Zintar2::SaveSystem
