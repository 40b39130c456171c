// Adding another copy of the player's profile (from another device) into this one.
#include "game/profile/PlayerState.h"

#include <algorithm>
#include <set>

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
// Over the union of both maps' keys, the sum of the larger value of each key.
template <class V, class F>
int SumOfLarger(const std::map<std::string, V>& _own, const std::map<std::string, V>& _other, F&& _value)
{
    // The set holds each key once, so a level or collectible both copies know counts once, while
    // one known to a single copy still counts in full.
    std::set<std::string> keys;
    for (const auto& [key, value] : _own)
        keys.insert(key);
    for (const auto& [key, value] : _other)
        keys.insert(key);
    int sum = 0;
    for (const std::string& key : keys)
    {
        const auto own = _own.find(key);
        const auto other = _other.find(key);
        // Starting at the lowest int lets a key held by only one side keep its own value, even
        // zero or a negative one. Each key comes from at least one map, so this start value never
        // reaches the sum.
        int larger = std::numeric_limits<int>::min();
        if (own != _own.end())
            larger = std::max(larger, _value(own->second));
        if (other != _other.end())
            larger = std::max(larger, _value(other->second));
        sum += larger;
    }
    return sum;
}

// Seen flags only go from false to true: the other copy can set one but never clear it. The result
// tells whether this profile changed, which Merge gathers into its own answer.
bool MergeSeenFlag(bool& _own, bool _other)
{
    if (_own == _other || _own)
        return false;
    _own = true;
    return true;
}
} // namespace

bool PlayerState::Merge(const PlayerState& _other)
{
    bool changed = false;
    changed |= MergeSeenFlag(HasSeenFirstBuyable, _other.HasSeenFirstBuyable);
    changed |= MergeSeenFlag(HasSeenTutorial, _other.HasSeenTutorial);

    if (_other.maskedTutorialIds)
    {
        if (!maskedTutorialIds)
            maskedTutorialIds.emplace();
        for (const std::string& id : *_other.maskedTutorialIds)
            changed |= maskedTutorialIds->insert(id).second;
    }
    // A status this profile already holds wins; the other copy only adds ids that are absent here.
    for (const auto& [id, status] : _other.modifierTutorialStatuses)
        changed |= modifierTutorialStatuses.try_emplace(id, status).second;

    // Must run before the level and collectible maps are merged below, since the sums and the
    // balance composition read this profile's records as they were.
    if (Diamonds != _other.Diamonds)
    {
        const int levelPart =
            SumOfLarger(progressionByLevel, _other.progressionByLevel,
                        [](const LevelProgression& _record) { return _record.diamondsReceived; });
        const int spentPart = SumOfLarger(acquiredCollectibles, _other.acquiredCollectibles,
                                          [](const CollectibleProgression& _owned) { return _owned.cost; });
        const int otherPart = std::max(GetDiamondBalanceComposition().otherRewards,
                                       _other.GetDiamondBalanceComposition().otherRewards);
        // With levels A 10 and B 5 here and A 7 and C 4 there, the level part is 10 + 5 + 4 = 19.
        // If the other rewards are 3 and 8 and the collectibles owned by either copy cost 6, the
        // balance is 19 + 8 - 6 = 21.
        const int balance = levelPart + otherPart - spentPart;
        if (balance != Diamonds)
        {
            Diamonds = balance;
            changed = true;
        }
    }

    for (const auto& [levelGameId, record] : _other.progressionByLevel)
    {
        const auto own = progressionByLevel.find(levelGameId);
        if (own != progressionByLevel.end())
        {
            // The merge works on a copy, which is stored only when it reports a change.
            LevelProgression merged = own->second;
            if (merged.MergeWithOther(*this, record, _other))
            {
                progressionByLevel[levelGameId] = std::move(merged);
                changed = true;
            }
            continue;
        }
        // A level that now has a progression record leaves the unlocked but unplayed set, so it is
        // not listed in both.
        unlockedUnplayedLevels.erase(levelGameId);
        progressionByLevel[levelGameId] = LevelProgression::Rekeyed(record, *this, _other);
        changed = true;
    }
    // Comes after the progression loop, so a level that has just received a record is not added
    // back as unplayed.
    for (const std::string& levelGameId : _other.unlockedUnplayedLevels)
        if (!progressionByLevel.contains(levelGameId))
            changed |= unlockedUnplayedLevels.insert(levelGameId).second;

    for (const auto& [type, id] : _other.enabledCollectibles)
    {
        // Here the other copy wins: its choice replaces this profile's for the same type.
        auto [entry, added] = enabledCollectibles.try_emplace(type, id);
        if (added || entry->second != id)
        {
            entry->second = id;
            changed = true;
        }
    }
    for (const auto& [id, owned] : _other.acquiredCollectibles)
        changed |= acquiredCollectibles.try_emplace(id, owned).second;

    if (_other.lastDailyRewardTime > lastDailyRewardTime)
    {
        lastDailyRewardTime = _other.lastDailyRewardTime;
        changed = true;
    }
    if (_other.lastDiamondPurchase > lastDiamondPurchase)
    {
        // The remaining count belongs to the purchase time it was saved with, so the two are taken
        // together from the later copy.
        lastDiamondPurchase = _other.lastDiamondPurchase;
        remainingDiamondPurchase = _other.remainingDiamondPurchase;
        changed = true;
    }
    return changed;
}

} // namespace Brindell::Zintar2::SaveSystem
