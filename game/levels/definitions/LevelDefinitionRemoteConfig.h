// A level's room count and star thresholds as a tunable parameter may replace them.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Brindell::Zintar2::Definitions
{

// Holds the two values read from a JSON object by FromJson(), where a successful read only means
// that the present keys had the right types. Whether the values can replace a level's own is a
// separate question, answered by IsValid().
struct LevelDefinitionRemoteConfig
{
    std::int32_t roomCount = 0;
    std::optional<std::vector<std::int32_t>> starThresholds;

    // A room count left at 0 marks a missing key. An empty threshold list still passes.
    bool IsValid() const { return roomCount > 0 && starThresholds.has_value(); }

    // Missing keys keep their defaults; a key of the wrong type fails the read.
    static bool FromJson(const nlohmann::json& _json, LevelDefinitionRemoteConfig& _config)
    {
        if (!_json.is_object())
            return false;
        if (const auto count = _json.find("roomCount"); count != _json.end())
        {
            if (!IsInt32(*count))
                return false;
            _config.roomCount = count->get<std::int32_t>();
        }
        if (const auto thresholds = _json.find("starThresholds");
            thresholds != _json.end() && !thresholds->is_null())
        {
            if (!thresholds->is_array())
                return false;
            // Collected apart, so a bad element leaves starThresholds untouched; roomCount may
            // already have been written by then.
            std::vector<std::int32_t> values;
            for (const nlohmann::json& value : *thresholds)
            {
                if (!IsInt32(value))
                    return false;
                values.push_back(value.get<std::int32_t>());
            }
            _config.starThresholds = std::move(values);
        }
        return true;
    }

  private:
    static bool IsInt32(const nlohmann::json& _value)
    {
        // The library keeps signed and unsigned integers apart, so each is range-checked in its
        // own type: 3000000000 is refused, and so is 1.0, being a float.
        return _value.is_number_integer() &&
               (_value.is_number_unsigned() ? std::in_range<std::int32_t>(_value.get<std::uint64_t>())
                                            : std::in_range<std::int32_t>(_value.get<std::int64_t>()));
    }
};

} // namespace Brindell::Zintar2::Definitions
