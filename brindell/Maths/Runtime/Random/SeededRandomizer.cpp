// Typed draws, children, replay and the seed hash of the randomizer.
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include <cmath>

namespace Brindell::Maths::Randomization
{

// Implements seeded draws on top of one raw generator whose whole state can be rebuilt from a seed
// and a sample count. The typed draws check validity, then delegate to that generator. Replay,
// reset and snapshots all rely on the same pair: start again from the seed, then discard samples
// until the count is reached. Children take one parent sample as their seed, so creating one moves
// the parent too.
SeededRandomizer::SeededRandomizer(std::int32_t _seed, std::int32_t _generationCount)
    : isValid(true), random(_seed)
{
    // FastForward checks isValid, which the initializer list has already set by this point.
    FastForward(_generationCount);
}

SeededRandomizer SeededRandomizer::ReplayOf(const SeededRandomizer& _source)
{
    return SeededRandomizer(_source.Seed(), _source.GenerationCount());
}

SeededRandomizer SeededRandomizer::Create()
{
    return SeededRandomizer(-1, 0);
}

void SeededRandomizer::CheckValidity() const
{
    DebugTools::Assert::IsTrue(isValid, DEFAULT_CONSTRUCTOR_ERROR_STR);
}

double SeededRandomizer::DoubleValue()
{
    CheckValidity();
    return random.NextDouble();
}

float SeededRandomizer::Value()
{
    CheckValidity();
    return random.NextFloat();
}

std::int32_t SeededRandomizer::IntValue()
{
    CheckValidity();
    return random.NextInt();
}

bool SeededRandomizer::BoolValue()
{
    CheckValidity();
    return random.NextDouble() > 0.5;
}

std::int32_t SeededRandomizer::Range(std::int32_t _includedMin, std::int32_t _excludedMax)
{
    CheckValidity();
    return random.Range(_includedMin, _excludedMax);
}

float SeededRandomizer::Range(float _includedMin, float _excludedMax)
{
    CheckValidity();
    return random.Range(_includedMin, _excludedMax);
}

bool SeededRandomizer::TestPercent(float _normalizedPercent)
{
    // The validity check comes with Value(). A percent of 0 never passes, and 1 fails only on a
    // sample that rounds to exactly 1.
    return Value() < _normalizedPercent;
}

SeededRandomizer SeededRandomizer::GetReseted() const
{
    return SeededRandomizer(Seed(), 0);
}

// _count is a position from the start of the stream, not an offset from the current one: after
// five draws, Reset(2) leaves two samples consumed.
void SeededRandomizer::Reset(std::int32_t _count)
{
    CheckValidity();
    random = SeededRandomNumberGenerator(Seed());
    FastForward(_count);
}

void SeededRandomizer::FastForward(std::int32_t _count)
{
    CheckValidity();
    for (std::int32_t i = 0; i < _count; ++i)
        random.NextInt();
}

SeededRandomizer SeededRandomizer::CreateChild(std::int32_t _generationCount)
{
    // The comparison must precede the draw below, which raises the count by one. With no other
    // draws, successive children therefore expect 0, 1, 2.
    if (_generationCount >= 0)
        DebugTools::Assert::IsEqualTo(GenerationCount(), _generationCount,
                                      "SeededRandomizer Child must be the {0}th but it was the {1}th",
                                      _generationCount, GenerationCount());
    return SeededRandomizer(random.NextInt(), 0);
}

SerializableSeededRandomizer SeededRandomizer::ToSerializableData(bool _resetGenerationCount) const
{
    return SerializableSeededRandomizer(Seed(), _resetGenerationCount ? 0 : GenerationCount());
}

std::string SeededRandomizer::ToString() const
{
    return std::to_string(Seed()) + "(" + std::to_string(GenerationCount()) + ")";
}

std::int32_t SeededRandomizer::CombineToSeed(float _a, float _b, std::int32_t _min, std::int32_t _max)
{
    const float A = 12.9898f;
    const float B = 78.233f;
    const float C = 43758.546875f;
    const float first = _a * A;
    const float second = _b * B;
    const float x = std::sin(first + second) * C;
    const float fraction = x - std::floor(x);
    // Subtracting as unsigned makes a wide range wrap instead of overflowing a signed integer,
    // which would be undefined.
    const std::int32_t span =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(_max) - static_cast<std::uint32_t>(_min));
    // For a fraction of 0.25 with bounds 10 and 20, span is 10, scaled is 2.5, truncated is 2 and
    // the result is 12.
    const float scaled = fraction * static_cast<float>(span);
    std::int64_t truncated = 0;
    // Casting NaN or an out-of-range float to an integer is undefined. NaN fails this comparison,
    // so an infinite or NaN input yields _min.
    if (std::fabs(scaled) < 9.2e18f)
        truncated = static_cast<std::int64_t>(scaled);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_min) +
                                     static_cast<std::uint32_t>(truncated));
}

} // namespace Brindell::Maths::Randomization
