// The engine's global unseeded random source, for effects that need no reproducibility (particles,
// jitter). Anything that must replay from a seed uses the game's seeded randomizer instead.
#pragma once

namespace Engine
{

class Random
{
  public:
    Random() = delete;

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [_min, _max].
    static float Range(float _min, float _max);
    // Uniform in [_min, _excludedMax); _min when the range is empty.
    static int Range(int _min, int _excludedMax);
};

} // namespace Engine
