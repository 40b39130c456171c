// A stored snapshot of a randomizer: its seed and how many samples it had drawn, enough to replay it.
#pragma once

#include "engine/assets/AssetFields.h"

#include <cstdint>

namespace Brindell::Maths::Randomization
{

class SeededRandomizer;

class SerializableSeededRandomizer
{
  public:
    SerializableSeededRandomizer() = default;
    SerializableSeededRandomizer(std::int32_t _seed, std::int32_t _generationCount)
        : generationCount(_generationCount), seed(_seed)
    {
    }

    // Rebuilds the generator from the seed and draws generationCount samples.
    SeededRandomizer ToSeededRandomizer() const;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("generationCount", generationCount);
        _fields.Field("seed", seed);
    }

    std::int32_t generationCount = 0;
    std::int32_t seed = 0;
};

} // namespace Brindell::Maths::Randomization
