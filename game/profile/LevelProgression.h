// The saved record of one level: its best results, its play and death counts and reaction times, in
// total and per device (by the device index of the profile), so that copies of a profile merge without
// counting a device twice. A level never played reads as the all-zero record.
#pragma once

#include "game/profile/AverageReactionTimeData.h"
#include "game/profile/IDeviceGUIDProvider.h"
#include "game/profile/LevelDeathResult.h"
#include "game/profile/LevelProgressionImprovements.h"
#include "game/profile/LevelVictoryResult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Brindell::Zintar2::SaveSystem
{

struct LevelProgression
{
    template <class T> using ByDevice = std::optional<std::map<std::int32_t, T>>;

    bool gold = false;
    std::int32_t unlockedStars = 0;
    // 0: no victory time yet.
    float bestTimeSeconds = 0.0f;
    std::int32_t bestRoomCount = 0;
    std::int32_t diamondsReceived = 0;
    std::int32_t playCount = 0;
    ByDevice<std::int32_t> playCountByDevice;
    std::int32_t deathCount = 0;
    ByDevice<std::int32_t> deathCountByDevice;
    // 0: no reaction time yet.
    float bestReactionTimeSeconds = 0.0f;
    ByDevice<float> bestReactionTimeSecondsByDevice;
    AverageReactionTimeData averageReactionTime;
    ByDevice<AverageReactionTimeData> averageReactionTimeByDevice;

    LevelProgressionImprovements MergeWithVictoryResult(const LevelVictoryResult& _result, int _deviceIndex);
    LevelProgressionImprovements MergeWithDeathResult(const LevelDeathResult& _result, int _deviceIndex);
    bool UpdateBestReactionTime(float _bestReactionTime, int _deviceIndex);
    void IncreasePlayCount(int _deviceIndex);
    void IncreaseDeathCount(int _deviceIndex);
    void AggregateWithOtherAverageReactionTime(const AverageReactionTimeData& _average, int _deviceIndex);

    // Folds another copy of this level's record in (the other profile's device indexes are re-keyed to
    // this profile's); true when anything changed.
    bool MergeWithOther(IDeviceGUIDProvider& _ownProvider, const LevelProgression& _other,
                        const IDeviceGUIDProvider& _otherProvider);

    // Folds _otherMap into _ownMap under this profile's device indexes and answers the total over devices.
    template <class T>
    static T MergeDeviceDictionaries(IDeviceGUIDProvider& _ownProvider, ByDevice<T>& _ownMap,
                                     const IDeviceGUIDProvider& _otherProvider, const ByDevice<T>& _otherMap,
                                     const std::function<T(const T&, const T&)>& _merge,
                                     const std::function<T(const T&, const T&)>& _aggregate);
    // The per-device maps of _record, moved from the other profile's device indexes to this one's.
    static LevelProgression Rekeyed(const LevelProgression& _record, IDeviceGUIDProvider& _ownProvider,
                                    const IDeviceGUIDProvider& _otherProvider);

    // The smaller time, a zero counting as none.
    static float MergeOrAggregateBestReactionTimeSeconds(float _a, float _b);
    static std::int32_t Add(std::int32_t _a, std::int32_t _b);

    // A best time of 0 (or a denormal speck of one) means that none was recorded.
    static bool CountsAsZero(float _seconds);

    // "<prefix>unlockedStars: 3<suffix><prefix>bestTimeSeconds: ..." (gold and the maps are left out).
    std::string ToString(const std::string& _prefix, const std::string& _suffix) const;
};

} // namespace Brindell::Zintar2::SaveSystem
