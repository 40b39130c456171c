// The engine's global random source, for effects that need no reproducibility (particles, jitter),
// seeded from the system's entropy unless a recorded run fixes its seed. Anything that must replay
// from a seed in the game's rules uses the game's seeded randomizer instead.
#pragma once

namespace Engine
{

class Random
{
  public:
    Random() = delete;

    // Starts the sequence again from _seed: a recorded run draws the same effects every time.
    static void Seed(unsigned _seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [_min, _max].
    static float Range(float _min, float _max);
    // Uniform in [_min, _excludedMax); _min when the range is empty.
    static int Range(int _min, int _excludedMax);
};

} // namespace Engine
