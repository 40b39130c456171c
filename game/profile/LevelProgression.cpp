// Merging attempts and other copies of a level's record.
#include "game/profile/LevelProgression.h"

#include "engine/core/CompositeFormat.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
// A map is created by the first value stored in it; a device without an entry starts from zero.
template <class T>
void FoldIntoDevice(LevelProgression::ByDevice<T>& _map, int _deviceIndex, const T& _value,
                    const std::function<T(const T&, const T&)>& _fold)
{
    // An absent map means that no per-device value was ever stored. The first value goes in as it
    // is, without a fold, and creates the map.
    if (!_map)
    {
        _map.emplace();
        (*_map)[_deviceIndex] = _value;
        return;
    }
    // The right side is evaluated before the left, so the old value is read before operator[] can
    // add an entry. A play count of 4 folded with 1 becomes 5; a device new to the map gets 0 + 1
    // = 1.
    auto found = _map->find(_deviceIndex);
    (*_map)[_deviceIndex] = _fold(found != _map->end() ? found->second : T{}, _value);
}

std::int32_t SaturatingAdd(std::int32_t _a, std::int32_t _b)
{
    // The sum is formed in 64 bits, where two 32-bit values cannot overflow, and then clamped: the
    // largest count plus 1 stays the largest count.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(_a) + _b,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Two copies of one device's history: the longer one holds the other, so the sample counts are not added.
AverageReactionTimeData LongerHistory(const AverageReactionTimeData& _a, const AverageReactionTimeData& _b)
{
    // On equal counts _a wins, so callers pass their own value first to keep it.
    return _b.baseCount > _a.baseCount ? _b : _a;
}
} // namespace

bool LevelProgression::CountsAsZero(float _seconds)
{
    // Zero stands for "no time yet" in the best times. The bound is a few of the smallest float
    // steps, so a real measured time is far above it.
    return std::fabs(_seconds) < std::numeric_limits<float>::denorm_min() * 8.0f;
}

float LevelProgression::MergeOrAggregateBestReactionTimeSeconds(float _a, float _b)
{
    // A plain minimum would let a missing time win: for 0 and 0.4 the answer is 0.4, for 0.3 and
    // 0.4 it is 0.3, and only two missing times give 0.
    if (CountsAsZero(_a))
        return CountsAsZero(_b) ? 0.0f : _b;
    if (CountsAsZero(_b))
        return _a;
    return std::min(_a, _b);
}

std::int32_t LevelProgression::Add(std::int32_t _a, std::int32_t _b)
{
    return SaturatingAdd(_a, _b);
}

bool LevelProgression::UpdateBestReactionTime(float _bestReactionTime, int _deviceIndex)
{
    // An attempt without a reaction leaves both the overall best and the device map untouched.
    if (CountsAsZero(_bestReactionTime))
        return false;
    const bool improved =
        _bestReactionTime < bestReactionTimeSeconds || CountsAsZero(bestReactionTimeSeconds);
    if (improved)
        bestReactionTimeSeconds = _bestReactionTime;
    if (!bestReactionTimeSecondsByDevice)
        bestReactionTimeSecondsByDevice.emplace();
    // A device's first time is stored directly, since a default entry of 0 would win every later
    // minimum.
    auto [entry, added] = bestReactionTimeSecondsByDevice->try_emplace(_deviceIndex, _bestReactionTime);
    if (!added)
        entry->second = std::min(entry->second, _bestReactionTime);
    // The answer speaks of the overall best alone. With 0.3 overall, a first 0.5 on another device
    // is stored for that device and still returns false.
    return improved;
}

void LevelProgression::IncreasePlayCount(int _deviceIndex)
{
    // The total and the device's share grow by the same step, so that MergeWithOther can later
    // rebuild the total from the shares.
    playCount = SaturatingAdd(playCount, 1);
    FoldIntoDevice<std::int32_t>(playCountByDevice, _deviceIndex, 1, &LevelProgression::Add);
}

void LevelProgression::IncreaseDeathCount(int _deviceIndex)
{
    deathCount = SaturatingAdd(deathCount, 1);
    FoldIntoDevice<std::int32_t>(deathCountByDevice, _deviceIndex, 1, &LevelProgression::Add);
}

void LevelProgression::AggregateWithOtherAverageReactionTime(const AverageReactionTimeData& _average,
                                                             int _deviceIndex)
{
    // The mean is weighted by sample count, so an attempt without reactions, with count 0, leaves
    // it as it was.
    averageReactionTime.AggregateWithOther(_average);
    FoldIntoDevice<AverageReactionTimeData>(averageReactionTimeByDevice, _deviceIndex, _average,
                                            &AverageReactionTimeData::Aggregate);
}

LevelProgressionImprovements LevelProgression::MergeWithVictoryResult(const LevelVictoryResult& _result,
                                                                      int _deviceIndex)
{
    // The flags gather what this attempt improved on the stored record; equal results set none.
    LevelProgressionImprovements flags = LevelProgressionImprovements::None;
    if (_result.gold && !gold)
    {
        gold = true;
        flags = LevelProgressionImprovements::Gold;
    }
    if (_result.unlockedStars > unlockedStars)
    {
        unlockedStars = _result.unlockedStars;
        flags |= LevelProgressionImprovements::Stars;
    }
    // A result whose time was never set (infinite) is no time at all: it must not become the best one.
    if (std::isfinite(_result.timeSeconds) &&
        (CountsAsZero(bestTimeSeconds) || _result.timeSeconds < bestTimeSeconds))
    {
        bestTimeSeconds = _result.timeSeconds;
        flags |= LevelProgressionImprovements::Time;
    }
    if (_result.roomCount > bestRoomCount)
    {
        bestRoomCount = _result.roomCount;
        flags |= LevelProgressionImprovements::RoomCount;
    }
    if (UpdateBestReactionTime(_result.bestReactionTimeSeconds, _deviceIndex))
        flags |= LevelProgressionImprovements::BestReactionTime;
    // These two run for each victory, improved or not, and set no flag.
    IncreasePlayCount(_deviceIndex);
    AggregateWithOtherAverageReactionTime(_result.averageReactionTime, _deviceIndex);
    return flags;
}

LevelProgressionImprovements LevelProgression::MergeWithDeathResult(const LevelDeathResult& _result,
                                                                    int _deviceIndex)
{
    // A death can better the reaction time and the room count but leaves gold, stars and best time
    // alone.
    const bool fasterReaction = UpdateBestReactionTime(_result.bestReactionTimeSeconds, _deviceIndex);
    LevelProgressionImprovements flags = LevelProgressionImprovements::None;
    if (_result.roomCount > bestRoomCount)
    {
        bestRoomCount = _result.roomCount;
        flags = LevelProgressionImprovements::RoomCount;
    }
    if (fasterReaction)
        flags |= LevelProgressionImprovements::BestReactionTime;
    // A death counts as a play as well, so playCount covers victories and deaths together.
    IncreasePlayCount(_deviceIndex);
    IncreaseDeathCount(_deviceIndex);
    AggregateWithOtherAverageReactionTime(_result.averageReactionTime, _deviceIndex);
    return flags;
}

template <class T>
T LevelProgression::MergeDeviceDictionaries(IDeviceGUIDProvider& _ownProvider, ByDevice<T>& _ownMap,
                                            const IDeviceGUIDProvider& _otherProvider,
                                            const ByDevice<T>& _otherMap,
                                            const std::function<T(const T&, const T&)>& _merge,
                                            const std::function<T(const T&, const T&)>& _aggregate)
{
    // The own map exists after a merge even if it stays empty, because the loop below and the
    // total both dereference it.
    if (!_ownMap)
        _ownMap.emplace();
    if (_otherMap)
    {
        for (const auto& [otherIndex, value] : *_otherMap)
        {
            const std::string identifier = _otherProvider.GetDeviceGUIDFromIndex(otherIndex);
            if (identifier.empty())
            {
                // Filing it under some device would credit the wrong one; the value is left out.
                Engine::Log::Warning("Zintar 2 => A per-device value names the unknown device index " +
                                     std::to_string(otherIndex) + "; it is not merged.");
                continue;
            }
            // Device indexes are local to each profile: the same device may be 0 here and 2 there.
            // The identifier links them, and a device new to this profile is appended to its
            // provider, which is why that one is not const.
            const int ownIndex = _ownProvider.GetDeviceGUIDIndex(identifier);
            // _merge settles two values of one device, while _aggregate below combines different
            // devices. Mixing them up would count a shared history twice.
            auto [entry, added] = _ownMap->try_emplace(ownIndex, value);
            if (!added)
                entry->second = _merge(entry->second, value);
        }
    }
    // The default value must be neutral for _aggregate: 0 adds nothing to a count, a time of 0
    // counts as missing, and a mean over 0 reactions has no weight.
    T total{};
    for (const auto& [index, value] : *_ownMap)
        total = _aggregate(total, value);
    return total;
}

// The template's body lives in this source file, so other files can link only against the types
// instantiated here. A map of another value type needs its own line.
template std::int32_t LevelProgression::MergeDeviceDictionaries<std::int32_t>(
    IDeviceGUIDProvider&, ByDevice<std::int32_t>&, const IDeviceGUIDProvider&, const ByDevice<std::int32_t>&,
    const std::function<std::int32_t(const std::int32_t&, const std::int32_t&)>&,
    const std::function<std::int32_t(const std::int32_t&, const std::int32_t&)>&);
template float
LevelProgression::MergeDeviceDictionaries<float>(IDeviceGUIDProvider&, ByDevice<float>&,
                                                 const IDeviceGUIDProvider&, const ByDevice<float>&,
                                                 const std::function<float(const float&, const float&)>&,
                                                 const std::function<float(const float&, const float&)>&);
template AverageReactionTimeData LevelProgression::MergeDeviceDictionaries<AverageReactionTimeData>(
    IDeviceGUIDProvider&, ByDevice<AverageReactionTimeData>&, const IDeviceGUIDProvider&,
    const ByDevice<AverageReactionTimeData>&,
    const std::function<AverageReactionTimeData(const AverageReactionTimeData&,
                                                const AverageReactionTimeData&)>&,
    const std::function<AverageReactionTimeData(const AverageReactionTimeData&,
                                                const AverageReactionTimeData&)>&);

bool LevelProgression::MergeWithOther(IDeviceGUIDProvider& _ownProvider, const LevelProgression& _other,
                                      const IDeviceGUIDProvider& _otherProvider)
{
    bool changed = false;
    if (_other.gold && !gold)
    {
        gold = true;
        changed = true;
    }
    if (_other.unlockedStars > unlockedStars)
    {
        unlockedStars = _other.unlockedStars;
        changed = true;
    }
    // A missing time in the other copy must not replace a real one, though any real time replaces
    // a missing one here.
    if (!CountsAsZero(_other.bestTimeSeconds) &&
        (CountsAsZero(bestTimeSeconds) || _other.bestTimeSeconds < bestTimeSeconds))
    {
        bestTimeSeconds = _other.bestTimeSeconds;
        changed = true;
    }
    if (_other.bestRoomCount > bestRoomCount)
    {
        bestRoomCount = _other.bestRoomCount;
        changed = true;
    }

    // The totals follow the per-device values, but never drop below what either copy already held: a
    // record without per-device values (set by hand) keeps its totals.
    const auto larger = [](const std::int32_t& _a, const std::int32_t& _b) { return std::max(_a, _b); };
    const auto mergeCount = [&](ByDevice<std::int32_t>& _own, const ByDevice<std::int32_t>& _others,
                                std::int32_t& _total, std::int32_t _otherTotal)
    {
        // Say this copy holds 4 plays on device A, and the other 6 on A and 2 on B. The larger
        // value is kept for A, giving 6 + 2 = 8, where adding the copies would give 12.
        std::int32_t total = MergeDeviceDictionaries<std::int32_t>(_ownProvider, _own, _otherProvider,
                                                                   _others, larger, &LevelProgression::Add);
        // With a total of 5 but no map here, and 3 plays on one device in the other copy, the maps
        // give 3 and the total stays 5.
        total = std::max({total, _total, _otherTotal});
        if (total != _total)
        {
            _total = total;
            changed = true;
        }
    };
    mergeCount(playCountByDevice, _other.playCountByDevice, playCount, _other.playCount);
    mergeCount(deathCountByDevice, _other.deathCountByDevice, deathCount, _other.deathCount);

    // The same function serves both roles here, since the best of one device and the best of all
    // devices are each the shortest real time.
    float bestReaction = MergeDeviceDictionaries<float>(
        _ownProvider, bestReactionTimeSecondsByDevice, _otherProvider, _other.bestReactionTimeSecondsByDevice,
        &LevelProgression::MergeOrAggregateBestReactionTimeSeconds,
        &LevelProgression::MergeOrAggregateBestReactionTimeSeconds);
    // The stored bests of both copies join in as well, for records whose maps lack the device that
    // set them.
    bestReaction = MergeOrAggregateBestReactionTimeSeconds(
        bestReaction,
        MergeOrAggregateBestReactionTimeSeconds(bestReactionTimeSeconds, _other.bestReactionTimeSeconds));
    // An exact comparison is enough, because the value is picked from existing ones and never
    // computed.
    if (bestReaction != bestReactionTimeSeconds)
    {
        bestReactionTimeSeconds = bestReaction;
        changed = true;
    }

    // Means over 10 reactions at 0.5 and 30 at 0.4 on two devices give (5 + 12) / 40 = 0.425 over
    // 40.
    AverageReactionTimeData average = MergeDeviceDictionaries<AverageReactionTimeData>(
        _ownProvider, averageReactionTimeByDevice, _otherProvider, _other.averageReactionTimeByDevice,
        &LongerHistory, &AverageReactionTimeData::Aggregate);
    const AverageReactionTimeData longerTotal =
        LongerHistory(averageReactionTime, _other.averageReactionTime);
    // If either copy's stored mean covers more reactions than the maps do, say 50 against 40, that
    // mean is taken whole. On a tie the one rebuilt from the maps stays.
    if (average.baseCount < longerTotal.baseCount)
        average = longerTotal;
    // Rebuilding a mean from its parts can shift the last digits; Equals keeps such rounding from
    // being reported as a change.
    if (!average.Equals(averageReactionTime))
    {
        averageReactionTime = average;
        changed = true;
    }

    // The larger amount is taken, not the sum, so merging the same copy again does not raise it.
    if (_other.diamondsReceived > diamondsReceived)
    {
        diamondsReceived = _other.diamondsReceived;
        changed = true;
    }
    return changed;
}

LevelProgression LevelProgression::Rekeyed(const LevelProgression& _record, IDeviceGUIDProvider& _ownProvider,
                                           const IDeviceGUIDProvider& _otherProvider)
{
    // Totals, gold, stars and best time carry over as they are; only the keys of the device maps
    // are translated below.
    LevelProgression copy = _record;
    const auto rekey = [&]<class T>(ByDevice<T>& _target, const ByDevice<T>& _source)
    {
        // An absent map stays absent in the copy, where the merge would have created an empty one.
        if (!_source)
            return;
        // The copied map still has the other profile's indexes and must be emptied first, or old
        // and new keys would mix.
        _target.reset();
        const auto keepFirst = [](const T& _a, const T&) { return _a; };
        // Into an empty map the merge only translates keys, and a value with an unknown index is
        // dropped with a warning. keepFirst matters just when two indexes name one device; the
        // returned total is ignored.
        MergeDeviceDictionaries<T>(_ownProvider, _target, _otherProvider, _source, keepFirst, keepFirst);
    };
    rekey(copy.playCountByDevice, _record.playCountByDevice);
    rekey(copy.deathCountByDevice, _record.deathCountByDevice);
    rekey(copy.bestReactionTimeSecondsByDevice, _record.bestReactionTimeSecondsByDevice);
    rekey(copy.averageReactionTimeByDevice, _record.averageReactionTimeByDevice);
    return copy;
}

std::string LevelProgression::ToString(const std::string& _prefix, const std::string& _suffix) const
{
    // No separator is added between the entries, so the caller's suffix has to bring the line
    // break. With prefix "- " and suffix ";" a room count of 3 reads "- bestRoomCount: 3;".
    const auto line = [&](const char* _name, const std::string& _value)
    { return _prefix + _name + ": " + _value + _suffix; };
    return line("unlockedStars", std::to_string(unlockedStars)) +
           line("bestTimeSeconds", Engine::FormatFloat(bestTimeSeconds)) +
           line("bestRoomCount", std::to_string(bestRoomCount)) +
           line("diamondsReceived", std::to_string(diamondsReceived)) +
           line("playCount", std::to_string(playCount)) + line("deathCount", std::to_string(deathCount)) +
           line("bestReactionTimeSeconds", Engine::FormatFloat(bestReactionTimeSeconds)) +
           line("averageReactionTime", averageReactionTime.ToString());
}

} // namespace Brindell::Zintar2::SaveSystem
