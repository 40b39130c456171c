// The raw seeded generator: a subtractive lag-table generator whose whole state lives inside the value,
// so copying it forks an identical, independent stream. Every seeded draw of the game ends up here.
#pragma once

#include <array>
#include <cstdint>

namespace Brindell::Maths::Randomization
{

class SeededRandomNumberGenerator
{
  public:
    static constexpr std::int32_t MSEED = 161803398;
    static constexpr std::int32_t MZ = 0;

    // A zero generator: all cells 0, so every sample is 0. Only the randomizer's default value uses it.
    SeededRandomNumberGenerator() : cells{} {}
    // -1 seeds from the millisecond tick count. The table itself is filled at the first draw: many
    // generators (children handed to a room that is already made) are never drawn from.
    explicit SeededRandomNumberGenerator(std::int32_t _seed);
    // Generators are passed by value everywhere; one whose table is not filled yet copies without it.
    SeededRandomNumberGenerator(const SeededRandomNumberGenerator& _other) { CopyFrom(_other); }
    SeededRandomNumberGenerator& operator=(const SeededRandomNumberGenerator& _other)
    {
        CopyFrom(_other);
        return *this;
    }

    // One counted raw sample in [0, 2147483646].
    std::int32_t NextInt() { return NextInt(true); }
    // One counted sample times the sample factor, in [0, 1].
    double NextDouble();
    float NextFloat() { return static_cast<float>(NextDouble()); }
    // One counted and one uncounted raw sample, combined so that the whole 32-bit span is reachable.
    double NextDoubleForLargeRange();

    // min + trunc(sample x (max - min)); with max < min the result lies in (max, min] (logged).
    std::int32_t Range(std::int32_t _includedMin, std::int32_t _excludedMax);
    // (max - min) x f + min in single precision, f the sample rounded to float: max itself is reachable.
    float Range(float _includedMin, float _excludedMax);

    std::int32_t GenerationCount() const { return generationCount; }
    std::int32_t Seed() const { return seed; }

    // Equal when every later draw would be equal, whether or not the tables were filled yet.
    friend bool operator==(const SeededRandomNumberGenerator& _a, const SeededRandomNumberGenerator& _b);

  private:
    std::int32_t NextInt(bool _increaseGenerationCount);
    void FillTable();
    void CopyFrom(const SeededRandomNumberGenerator& _other)
    {
        seed = _other.seed;
        generationCount = _other.generationCount;
        inext = _other.inext;
        inextp = _other.inextp;
        pending = _other.pending;
        if (!pending)
            cells = _other.cells;
    }

    std::int32_t seed = 0;
    std::int32_t generationCount = 0;
    std::int32_t inext = 0;
    std::int32_t inextp = 0;
    // Index 0 is cleared by seeding and never used again; 1 to 55 hold the lag table. While the table is
    // pending its cells are not set: filling it writes every one before any is read.
    std::array<std::int32_t, 56> cells;
    // Seeded, but the table is not filled yet.
    bool pending = false;
};

} // namespace Brindell::Maths::Randomization
