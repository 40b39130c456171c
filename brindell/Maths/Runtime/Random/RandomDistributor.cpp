// Portions drawn between bounds that keep the rest of the total reachable, skewed so that their mean
// matches the total divided by the count.
#include "brindell/Maths/Runtime/Random/RandomDistributor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Brindell::Maths::Randomization
{
namespace
{
// Hands out reusable distributors and draws their portions. Request takes a released object or
// makes one, each draw rolls a value and then books it against the remaining amount and count, and
// Release makes the object available again. The pool is one static shared by all callers without a
// lock, so its use must not overlap between threads.
struct DistributorPool
{
    std::vector<std::unique_ptr<RandomDistributor>> owned;
    std::vector<RandomDistributor*> released;
};

DistributorPool& Pool()
{
    static DistributorPool pool;
    return pool;
}

// A conversion that stays defined for rolls no 32-bit integer holds (unreachable bounds give such rolls).
int ToInt(double _value)
{
    // std::clamp lets NaN through, and casting it to int is undefined.
    if (std::isnan(_value))
        return 0;
    return static_cast<int>(std::clamp(_value, -2147483648.0, 2147483647.0));
}
} // namespace

RandomDistributor& RandomDistributor::Request(int _iterationCount, double _amountToDistribute,
                                              double _minByIteration, double _maxByIteration, int _seed)
{
    DistributorPool& pool = Pool();
    RandomDistributor* distributor = nullptr;
    if (!pool.released.empty())
    {
        distributor = pool.released.back();
        pool.released.pop_back();
    }
    else
    {
        pool.owned.push_back(std::unique_ptr<RandomDistributor>(new RandomDistributor()));
        distributor = pool.owned.back().get();
    }
    // A reused object still holds its last run's state, so every field is set again.
    distributor->rng = SeededRandomNumberGenerator(_seed);
    distributor->iterationsAtStart = _iterationCount;
    distributor->iterationsLeft = _iterationCount;
    distributor->amount = _amountToDistribute;
    distributor->minByIteration = _minByIteration;
    distributor->maxByIteration = _maxByIteration;
    distributor->sumValueGenerated = 0.0;
    distributor->throwIfConstraintNotMet = true;
    return *distributor;
}

void RandomDistributor::Release()
{
    // Call once per Request: a second entry would give two holders the same object.
    Pool().released.push_back(this);
}

double RandomDistributor::RollValue(bool _integer, float _lowerBound)
{
    const double left = static_cast<double>(iterationsLeft);
    // Leaves at least the minimum for each later portion; low likewise leaves no more than their
    // maximums can absorb. On the last draw both equal the amount, if it is within the limits.
    const double high = std::min(maxByIteration, amount - minByIteration * (left - 1.0));
    double low = std::max(minByIteration, amount - maxByIteration * (left - 1.0));
    const double sample = rng.NextDouble();
    // Bends the roll so that a sample of 0.5 lands on the average share. With amount 10, 4 left
    // and limits 1 and 7, the exponent is 2 and 0.5 gives 1 + 0.25 * 6 = 2.5.
    const double exponent =
        high == low ? 1.0 : std::log((amount / left - low) / (high - low)) / -0.6931471805599453;
    const double position = std::pow(sample, exponent);
    low = std::max(low, static_cast<double>(_lowerBound));
    // One extra unit gives high its own slice before flooring.
    if (_integer)
        return std::floor(low + position * (high + 1.0 - low));
    return low + position * (high - low);
}

void RandomDistributor::Consume(double _portion)
{
    --iterationsLeft;
    sumValueGenerated += _portion;
    amount -= _portion;
}

float RandomDistributor::Generate(float _lowerBound)
{
    // Rounded before booking, so the totals match what the caller receives.
    const float portion = static_cast<float>(RollValue(false, _lowerBound));
    Consume(portion);
    return portion;
}

int RandomDistributor::GenerateInt(float _lowerBound)
{
    const int portion = ToInt(RollValue(true, _lowerBound));
    Consume(portion);
    return portion;
}

bool RandomDistributor::GenerateBool()
{
    return GenerateInt() == 1;
}

bool RandomDistributor::EnsureDistributionEnded() const
{
    return iterationsLeft <= 0 && std::fabs(amount) < std::numeric_limits<float>::denorm_min();
}

} // namespace Brindell::Maths::Randomization
