// One process-wide generator, seeded from the system's entropy source until told otherwise.
#include "engine/core/Random.h"

#include <cstdint>
#include <random>

namespace Engine
{
namespace
{
std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
} // namespace

void Random::Seed(unsigned _seed)
{
    Generator().seed(_seed);
}

float Random::Value()
{
    // 24 random bits over 2^24 - 1 steps, so that 1 itself is reachable.
    return static_cast<float>(Generator()() >> 8) / 16777215.0f;
}

float Random::Range(float _min, float _max)
{
    return _min + (_max - _min) * Value();
}

int Random::Range(int _min, int _excludedMax)
{
    if (_excludedMax <= _min)
        return _min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(_excludedMax) - _min);
    return static_cast<int>(_min + static_cast<std::int64_t>(Generator()() % span));
}

} // namespace Engine
