// Seeding, raw samples and ranges of the subtractive generator, in wrapping 32-bit arithmetic: large seeds
// overflow while seeding, and the wrapped values are the ones every device must agree on.
#include "brindell/Maths/Runtime/Random/SeededRandomNumberGenerator.h"

#include "brindell/Maths/Runtime/Random/RawDrawCounter.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace Brindell::Maths::Randomization
{
namespace
{
thread_local std::uint64_t t_rawDraws = 0;

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
// The double nearest to 1 / MBIG, applied by multiplication: dividing changes the last bit of some samples.
constexpr double SAMPLE_FACTOR = 4.656612875245797e-10;

std::int32_t WrappingSub(std::int32_t _a, std::int32_t _b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_a) - static_cast<std::uint32_t>(_b));
}

std::int32_t WrappingAdd(std::int32_t _a, std::int32_t _b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_a) + static_cast<std::uint32_t>(_b));
}

// A difference folded back into the table's range, without a branch: a negative difference has its sign bit
// set, which selects MBIG.
inline std::int32_t FoldedSubBranchless(std::int32_t _a, std::int32_t _b)
{
    const std::uint32_t difference = static_cast<std::uint32_t>(_a) - static_cast<std::uint32_t>(_b);
    const std::uint32_t negative = 0u - (difference >> 31);
    return static_cast<std::int32_t>(difference + (negative & static_cast<std::uint32_t>(MBIG)));
}

// The cell each step of the seeding writes: 21 i mod 55.
constexpr std::array<std::uint8_t, 55> CELL_OF_SEEDING_STEP = []
{
    std::array<std::uint8_t, 55> cells{};
    for (std::size_t i = 1; i < cells.size(); ++i)
        cells[i] = static_cast<std::uint8_t>((21 * i) % 55);
    return cells;
}();

// Truncation toward zero keeping the low 32 bits, so that no product can make the conversion undefined.
std::int32_t TruncateToInt32(double _value)
{
    if (!(std::fabs(_value) < 9.2e18))
        return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(_value)));
}
} // namespace

SeededRandomNumberGenerator::SeededRandomNumberGenerator(std::int32_t _seed)
{
    if (_seed == -1)
        _seed = static_cast<std::int32_t>(Engine::Time::TickCount());
    seed = _seed;
    generationCount = 0;
    inext = 0;
    inextp = 21;
    pending = true;
}

bool operator==(const SeededRandomNumberGenerator& _a, const SeededRandomNumberGenerator& _b)
{
    if (_a.pending || _b.pending)
    {
        SeededRandomNumberGenerator a = _a;
        SeededRandomNumberGenerator b = _b;
        if (a.pending)
            a.FillTable();
        if (b.pending)
            b.FillTable();
        return a == b;
    }
    return _a.seed == _b.seed && _a.generationCount == _b.generationCount && _a.inext == _b.inext &&
           _a.inextp == _b.inextp && _a.cells == _b.cells;
}

void SeededRandomNumberGenerator::FillTable()
{
    pending = false;
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::uint32_t mj = static_cast<std::uint32_t>(WrappingSub(MSEED, subtraction));
    cells[0] = 0;
    cells[55] = static_cast<std::int32_t>(mj);
    std::uint32_t mk = 1;
    for (int i = 1; i < 55; ++i)
    {
        cells[CELL_OF_SEEDING_STEP[static_cast<std::size_t>(i)]] = static_cast<std::int32_t>(mk);
        // Each value waits for the one before: both outcomes of the fold are made from the older value
        // ahead of time, so that one subtraction and a select stand between two values.
        const std::uint32_t difference = mj - mk;
        const std::uint32_t folded = (mj + static_cast<std::uint32_t>(MBIG)) - mk;
        mj = mk;
        mk = static_cast<std::int32_t>(difference) < 0 ? folded : difference;
    }
    // Each pass subtracts cell 1 + (i + 30) mod 55 from cell i: cell i + 31 for the first 24 cells (not yet
    // changed in this pass), cell i - 24 for the rest (already changed). Both loops carry no dependence
    // shorter than 24 cells, so the compiler may do several cells at once.
    std::int32_t* table = cells.data();
    for (int pass = 0; pass < 4; ++pass)
    {
        for (int i = 1; i < 25; ++i)
            table[i] = FoldedSubBranchless(table[i], table[i + 31]);
        for (int i = 25; i < 49; ++i)
            table[i] = FoldedSubBranchless(table[i], table[i - 24]);
        for (int i = 49; i < 56; ++i)
            table[i] = FoldedSubBranchless(table[i], table[i - 24]);
    }
}

std::uint64_t RawDrawsOnThisThread()
{
    return t_rawDraws;
}

std::int32_t SeededRandomNumberGenerator::NextInt(bool _increaseGenerationCount)
{
    ++t_rawDraws;
    if (pending) [[unlikely]]
        FillTable();
    if (_increaseGenerationCount)
        ++generationCount;
    if (++inext >= 56)
        inext = 1;
    if (++inextp >= 56)
        inextp = 1;
    std::int32_t sample = WrappingSub(cells[inext], cells[inextp]);
    if (sample == MBIG)
        sample = MBIG - 1;
    else if (sample < 0)
        sample = WrappingAdd(sample, MBIG);
    cells[inext] = sample;
    return sample;
}

double SeededRandomNumberGenerator::NextDouble()
{
    return static_cast<double>(NextInt(true)) * SAMPLE_FACTOR;
}

double SeededRandomNumberGenerator::NextDoubleForLargeRange()
{
    const std::int32_t counted = NextInt(true);
    const std::int32_t sign = NextInt(false);
    const double value = (sign % 2 == 0) ? -static_cast<double>(counted) : static_cast<double>(counted);
    return (value + 2147483646.0) / 4294967293.0;
}

std::int32_t SeededRandomNumberGenerator::Range(std::int32_t _includedMin, std::int32_t _excludedMax)
{
    DebugTools::Assert::IsGreaterThanOrEqualTo(_excludedMax, _includedMin,
                                               "Maximum value must be greater or equal to minimum value");
    const std::int64_t span = static_cast<std::int64_t>(_excludedMax) - _includedMin;
    if (span <= MBIG)
        return WrappingAdd(_includedMin, TruncateToInt32(NextDouble() * static_cast<double>(span)));
    const double sample = NextDoubleForLargeRange();
    return WrappingAdd(_includedMin, TruncateToInt32(sample * static_cast<double>(span)));
}

float SeededRandomNumberGenerator::Range(float _includedMin, float _excludedMax)
{
    const float sample = NextFloat();
    const float scaled = (_excludedMax - _includedMin) * sample;
    return scaled + _includedMin;
}

} // namespace Brindell::Maths::Randomization
