// The randomizer every seeded part of the game holds and passes around: a raw generator plus a validity
// flag, typed draws, ranges, numbered children, replay from (seed, count), weighted picks and shuffles.
//
// Value semantics are the contract. Copying a randomizer forks its stream; a function that takes one by
// value draws from its own copy and never moves the caller's. Code that needs several independent
// sub-streams takes numbered children, CreateChild(0), CreateChild(1)... in a fixed order, so adding a
// draw inside one sub-stream never shifts another. Every draw below is counted in GenerationCount, and
// the number of draws each operation makes is part of its contract.
#pragma once

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/Maths/Runtime/Random/IWeighted.h"
#include "brindell/Maths/Runtime/Random/SeededRandomNumberGenerator.h"
#include "brindell/Maths/Runtime/Random/SerializableSeededRandomizer.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindell::Maths::Randomization
{

// What PickFromDistributionCurve evaluates: a keyframed curve with Keys() (a sized range of keys with a
// float `time`) and Evaluate(float).
template <class C>
concept DistributionCurve = requires(const C& _curve, float _time)
{
    {std::ranges::size(_curve.Keys())};
    {
        _curve.Evaluate(_time)
        } -> std::convertible_to<float>;
};

class SeededRandomizer
{
  public:
    static constexpr std::string_view DEFAULT_CONSTRUCTOR_ERROR_STR =
        "SeededRandomizer created with the default constructor are not valid randomizer";

    // Invalid: a zero table that yields 0 forever; the checked draws log DEFAULT_CONSTRUCTOR_ERROR_STR.
    SeededRandomizer() = default;
    // Valid; seed -1 takes the clock. The generator is fast-forwarded by _generationCount samples.
    explicit SeededRandomizer(std::int32_t _seed, std::int32_t _generationCount = 0);
    // A replay from the source's seed and count (not a copy of its table: a copy is plain `=`).
    static SeededRandomizer ReplayOf(const SeededRandomizer& _source);
    // A valid randomizer seeded from the clock.
    static SeededRandomizer Create();

    std::int32_t Seed() const { return random.Seed(); }
    std::int32_t GenerationCount() const { return random.GenerationCount(); }
    bool IsValid() const { return isValid; }

    double DoubleValue();
    // In [0, 1]: the 64 largest raw samples round to exactly 1.
    float Value();
    std::int32_t IntValue();
    // True when the sample is above 0.5.
    bool BoolValue();

    std::int32_t Range(std::int32_t _includedMin, std::int32_t _excludedMax);
    float Range(float _includedMin, float _excludedMax);
    // Value() < _normalizedPercent, one draw.
    bool TestPercent(float _normalizedPercent);

    // A fresh randomizer of the same seed; this one does not move.
    SeededRandomizer GetReseted() const;
    void Reset(std::int32_t _count = 0);
    // Draws and discards _count samples (none when _count <= 0).
    void FastForward(std::int32_t _count = 1);
    // A child seeded by this randomizer's next raw sample. _generationCount >= 0 states how many draws
    // this one should have made before (log only); -1 skips the check.
    SeededRandomizer CreateChild(std::int32_t _generationCount = -1);

    SerializableSeededRandomizer ToSerializableData(bool _resetGenerationCount = false) const;
    // "seed(count)", for instance 42(3).
    std::string ToString() const;

    // A time drawn uniformly over the curve's keys, evaluated; 0 without drawing for a curve with no key.
    template <DistributionCurve Curve> float PickFromDistributionCurve(const Curve& _curve)
    {
        const auto& keys = _curve.Keys();
        const auto keyCount = std::ranges::size(keys);
        if (keyCount == 0)
            return 0.0f;
        const float lastTime = static_cast<float>(std::ranges::begin(keys)[keyCount - 1].time);
        return static_cast<float>(_curve.Evaluate(Range(0.0f, lastTime)));
    }

    // A seed in [_min, _max) from two floats, with no randomizer (a hash of the pair).
    static std::int32_t CombineToSeed(float _a, float _b, std::int32_t _min = 0,
                                      std::int32_t _max = 2147483647);

    // ---- Weighted picks. Weights below 0 count as 0. ----

    // The index picked by weight, or -1 without drawing when the weights add up to 0 or less. One draw.
    // _weights: floats, IWeighted items, or anything with Weight() (also through pointers).
    template <std::ranges::input_range Weights>
    int WeightedChoice(const Weights& _weights,
                       std::optional<float> _externallyComputedWeightSum = std::nullopt)
    {
        const float total =
            _externallyComputedWeightSum ? *_externallyComputedWeightSum : ComputeWeightSum(_weights);
        if (!(total > 0.0f))
            return -1;
        const float target = total * Value();
        int index = -1;
        int lastPositive = -1;
        float running = 0.0f;
        for (const auto& item : _weights)
        {
            const float weight = std::max(Weighting::WeightOf(item), 0.0f);
            running = running + weight;
            ++index;
            if (weight > 0.0f)
                lastPositive = index;
            if (running >= target)
                return index;
        }
        // Only an external sum that outgrew the remaining weights by rounding gets here.
        return lastPositive;
    }
    int WeightedChoice(std::initializer_list<float> _weights,
                       std::optional<float> _externallyComputedWeightSum = std::nullopt)
    {
        return WeightedChoice(std::vector<float>(_weights), _externallyComputedWeightSum);
    }

    // One item picked by weight (or the item's Value() when _result is of the payload type).
    // False, with _result reset to its default, when no item has a positive weight. 0 or 1 draw.
    template <std::ranges::random_access_range List, class Result>
    bool TryWeightedPickFrom(const List& _list, Result& _result)
    {
        const int index = WeightedChoice(_list);
        if (index < 0)
        {
            _result = Result{};
            return false;
        }
        _result = PickedValue<Result>(std::ranges::begin(_list)[index]);
        return true;
    }

    // Appends _pickCount distinct items picked by weight (or their Value()). False when the count is out
    // of [0, size], or when fewer items than asked have a positive weight: what was picked stays appended.
    template <std::ranges::random_access_range List, class Result>
    bool TryFillWithWeightedUniquePicksFrom(std::vector<Result>& _listToFill, const List& _listToPickFrom,
                                            int _pickCount)
    {
        const int count = static_cast<int>(std::ranges::size(_listToPickFrom));
        if (!DebugTools::Assert::IsGreaterThanOrEqualTo(_pickCount, 0,
                                                        "Pick count must be greater than or equal to 0"))
            return false;
        if (!DebugTools::Assert::IsLesserThanOrEqualTo(
                _pickCount, count,
                "Pick count must be less or equal to the amount of items contained in the source list"))
            return false;
        if (_pickCount == 0)
            return true;
        const auto first = std::ranges::begin(_listToPickFrom);
        if (_pickCount == count)
        {
            for (int i = 0; i < count; ++i)
                _listToFill.push_back(PickedValue<Result>(first[i]));
            return true;
        }
        // A pooled list, handed back on every exit, so that a pick allocates nothing once warm.
        const Collections::Pooling::PoolList<float>::Lease scratch;
        std::vector<float>& weights = *scratch;
        float sum = ComputeWeightSum(_listToPickFrom, &weights);
        for (int pick = 0; pick < _pickCount; ++pick)
        {
            const int index = WeightedChoice(weights, sum);
            if (!DebugTools::Assert::IsGreaterThanOrEqualTo(index, 0, "An item must be picked"))
                return false;
            _listToFill.push_back(PickedValue<Result>(first[index]));
            sum = sum - weights[static_cast<std::size_t>(index)];
            weights[static_cast<std::size_t>(index)] = 0.0f;
        }
        return true;
    }

    // ---- Uniform picks and shuffles, drawn through the raw generator (no validity check). ----

    // The item at Range(0, size): one draw. An empty list logs and yields the default value, no draw.
    template <std::ranges::forward_range List> std::ranges::range_value_t<List> PickFrom(const List& _list)
    {
        using Item = std::ranges::range_value_t<List>;
        int count = 0;
        if constexpr (std::ranges::sized_range<List>)
            count = static_cast<int>(std::ranges::size(_list));
        else
            count = static_cast<int>(std::ranges::distance(_list));
        if (!DebugTools::Assert::IsStrictlyGreaterThan(count, 0, "Given enumerable should not be empty"))
            return Item{};
        const int position = random.Range(0, count);
        return *std::ranges::next(std::ranges::begin(_list), position);
    }
    template <class T> T PickFrom(std::initializer_list<T> _list) { return PickFrom(std::vector<T>(_list)); }

    // Fisher-Yates over the list in place: exactly size draws, the last always Range(0, 1).
    template <std::ranges::random_access_range List> void Shuffle(List& _list)
    {
        const int count = static_cast<int>(std::ranges::size(_list));
        auto first = std::ranges::begin(_list);
        for (int i = 0; i < count; ++i)
        {
            const int j = i + random.Range(0, count - i);
            auto item = std::move(first[j]);
            first[j] = std::move(first[i]);
            first[i] = std::move(item);
        }
    }

    friend bool operator==(const SeededRandomizer&, const SeededRandomizer&) = default;

  private:
    void CheckValidity() const;

    template <class Weights>
    static float ComputeWeightSum(const Weights& _weights, std::vector<float>* _exportedWeights = nullptr)
    {
        float total = 0.0f;
        for (const auto& item : _weights)
        {
            const float weight = std::max(Weighting::WeightOf(item), 0.0f);
            total = total + weight;
            if (_exportedWeights != nullptr)
                _exportedWeights->push_back(weight);
        }
        return total;
    }

    template <class Result, class Item> static Result PickedValue(const Item& _item)
    {
        if constexpr (std::is_convertible_v<const Item&, Result>)
            return _item;
        else
            return Weighting::ValueOf(_item);
    }

    bool isValid = false;
    SeededRandomNumberGenerator random;
};

} // namespace Brindell::Maths::Randomization
