/*
 * Pins the number streams of the seeded randomizer and its underlying generator, so that a seed
 * keeps giving the same results. Fixed samples cover known seeds, and an independent reference
 * implementation is compared over a few thousand more. The other tests build on those first
 * samples, 1434747710, 302596119 and 269548474 for seed 42, to check ranges, children, copies,
 * replays and stored snapshots. The pair of seed and generation count is the state that replays
 * rely on, which is why so many tests check the count after drawing.
 */
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using Brindell::Maths::Randomization::SeededRandomizer;
using Brindell::Maths::Randomization::SeededRandomNumberGenerator;
using Brindell::Maths::Randomization::SerializableSeededRandomizer;
using Engine::LogCapture;

namespace
{
// Takes the randomizer by value, so sampling does not advance the one the caller holds.
std::vector<int> RawSamples(SeededRandomizer _randomizer, int _count)
{
    std::vector<int> samples;
    for (int i = 0; i < _count; ++i)
        samples.push_back(_randomizer.IntValue());
    return samples;
}

// The seeding as written out step by step (plain modulo indices, 64-bit sums folded back), against which
// the generator's quicker seeding must give the same streams.
std::vector<int> ReferenceStream(std::int32_t _seed, int _count)
{
    // Held in 64 bits so that the sums below are made without overflow and are cut to 32 bits in
    // one place, by wrap.
    constexpr std::int64_t big = 2147483647;
    // Going through the unsigned type keeps the low 32 bits, which gives the wrap-around a signed
    // overflow would leave undefined.
    const auto wrap = [](std::int64_t _value)
    { return static_cast<std::int32_t>(static_cast<std::uint32_t>(_value)); };
    // Subtracts and lifts a negative result by big once: fold(3, 5) is -2 + 2147483647 =
    // 2147483645. There is no second lift, so a difference equal to the smallest int ends at -1.
    const auto fold = [&](std::int32_t _a, std::int32_t _b)
    {
        std::int32_t difference = wrap(static_cast<std::int64_t>(_a) - _b);
        return difference < 0 ? wrap(static_cast<std::int64_t>(difference) + big) : difference;
    };
    std::int32_t cells[56] = {};
    // The absolute value of the smallest int does not fit in an int, so big stands in for it.
    // Dropping the sign also means that a seed and its negative share one stream.
    const std::int32_t subtraction =
        _seed == std::numeric_limits<std::int32_t>::min() ? big : std::abs(_seed);
    std::int32_t mj = wrap(161803398LL - subtraction);
    cells[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i)
    {
        // 21 and 55 have no common factor, so i from 1 to 54 reaches each of the cells 1 to 54
        // once, in scattered order: 21, 42, 8 and so on. Cell 55 was filled before the loop.
        const int ii = (21 * i) % 55;
        cells[ii] = mk;
        // mk must be computed from the old mj before mj takes over the value just stored; the
        // other order would change the table.
        mk = fold(mj, mk);
        mj = cells[ii];
    }
    // The passes work in place and their order matters: cell 1 is folded with cell 32, while cell
    // 25 is folded with cell 1 after that has already changed in the same pass.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i)
            cells[i] = fold(cells[i], cells[1 + (i + 30) % 55]);
    // Both indices are advanced before use, so the first sample is cell 1 minus cell 22. Cell 0 is
    // never read.
    int next = 0;
    int nextp = 21;
    std::vector<int> samples;
    for (int n = 0; n < _count; ++n)
    {
        // The indices run from 1 to 55 and return to 1, keeping their distance of 21 around the
        // ring.
        next = next + 1 == 56 ? 1 : next + 1;
        nextp = nextp + 1 == 56 ? 1 : nextp + 1;
        std::int32_t sample = wrap(static_cast<std::int64_t>(cells[next]) - cells[nextp]);
        // A sample equal to big is lowered by one, so that dividing by big cannot give exactly 1.
        // This has to happen on the raw difference, before a negative one is lifted.
        if (sample == big)
            sample = static_cast<std::int32_t>(big - 1);
        else if (sample < 0)
            sample = wrap(static_cast<std::int64_t>(sample) + big);
        // Writing the sample back makes later samples depend on it, so a stream cannot skip ahead
        // without making the draws between.
        cells[next] = sample;
        samples.push_back(sample);
    }
    return samples;
}
} // namespace

TEST(SeededRandomizer, SeedsGiveTheSameRawStreamsOnEveryDevice)
{
    struct Case
    {
        int seed;
        std::vector<int> samples;
    };
    // Seeds 42 and -42 share a row of samples because the sign is dropped. The smallest int falls
    // in with 2147483647 for the reason given in the reference seeding.
    const std::vector<Case> cases = {
        {0, {1559595546, 1755192844, 1649316166}},
        {42, {1434747710, 302596119, 269548474}},
        {-42, {1434747710, 302596119, 269548474}},
        // The wrapped seeding arithmetic departs from seed 0 at the third sample.
        {2147483647, {1559595546, 1755192844, 1649316172}},
        {std::numeric_limits<int>::min(), {1559595546, 1755192844, 1649316172}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RawSamples(SeededRandomizer(c.seed), 3), c.samples) << "seed " << c.seed;
}

TEST(SeededRandomizer, SeedingMatchesTheStepByStepTableForEverySeedKind)
{
    // Small, large, negative, extreme and child-like seeds (children are seeded by raw samples).
    std::vector<std::int32_t> seeds = {0,
                                       1,
                                       2,
                                       42,
                                       -42,
                                       161803398,
                                       -161803398,
                                       161803399,
                                       2147483646,
                                       2147483647,
                                       std::numeric_limits<std::int32_t>::min(),
                                       -2147483647};
    // Raw samples of a parent are the seeds its children get, so this covers 2000 seeds of that
    // kind.
    SeededRandomizer parent(7);
    for (int i = 0; i < 2000; ++i)
        seeds.push_back(parent.IntValue());
    // Strides over the whole int range in about 500 steps. The limit lies one stride below the
    // largest int, so the last addition cannot overflow.
    for (std::int32_t step = -2147483647; step < 2147483647 - 8589934; step += 8589934)
        seeds.push_back(step);
    // 120 samples go round the 55 cells more than twice, so values written back by earlier draws
    // are compared too, not just the seeded table.
    for (const std::int32_t seed : seeds)
        ASSERT_EQ(RawSamples(SeededRandomizer(seed), 120), ReferenceStream(seed, 120)) << "seed " << seed;
}

TEST(SeededRandomizer, FloatAndIntegerDrawsFollowTheFirstSamples)
{
    SeededRandomizer valueRandomizer(42);
    EXPECT_EQ(valueRandomizer.Value(), 0.66810644f);
    // The factor is 1 / 2147483647, which turns the first sample into about 0.668. Each check
    // starts a new randomizer so that it sees this same sample.
    EXPECT_EQ(SeededRandomizer(42).DoubleValue(), 1434747710 * 4.656612875245797e-10);
    EXPECT_TRUE(SeededRandomizer(42).BoolValue());

    SeededRandomizer rangeRandomizer(42);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(rangeRandomizer.Range(0, 4));
    // The maximum is excluded and the scaled value is cut: 0.668 x 4 = 2.67 gives 2, and the
    // second sample, 0.141 x 4 = 0.56, gives 0.
    EXPECT_EQ(draws, (std::vector<int>{2, 0, 0, 2, 0, 1, 2, 2, 0, 3}));
    EXPECT_EQ(rangeRandomizer.GenerationCount(), 10);

    SeededRandomizer floatRandomizer(42);
    EXPECT_EQ(floatRandomizer.Range(2.0f, 4.0f), 2.0f * 0.66810644f + 2.0f);
}

TEST(SeededRandomizer, EqualAndReversedBoundsStillDrawOnce)
{
    LogCapture log;
    SeededRandomizer randomizer(7);
    EXPECT_EQ(randomizer.Range(5, 5), 5);
    // Equal bounds leave nothing to choose, yet a sample is still used up. Skipping it would shift
    // the draws that follow and break replays.
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    EXPECT_TRUE(log.Entries().empty());
    for (int i = 0; i < 50; ++i)
    {
        // The negative width is used as it is: with a sample of 0.668 the offset is -2.004, cut to
        // -2, which gives 3. The bound 2 is excluded just as an upper bound would be.
        const int value = randomizer.Range(5, 2);
        EXPECT_TRUE(value >= 3 && value <= 5) << value;
    }
    // The error is reported once per call, and a value is still returned.
    EXPECT_EQ(log.Errors().size(), 50u);
    EXPECT_EQ(log.Errors().front(), "Maximum value must be greater or equal to minimum value");
}

TEST(SeededRandomizer, FullIntegerSpanCountsOneDrawButMovesTheTableTwice)
{
    SeededRandomizer randomizer(42);
    const int value = randomizer.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)value;
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    // The uncounted sign sample makes a replay from (seed, count) drift from the live stream.
    SeededRandomizer replay = SeededRandomizer::ReplayOf(randomizer);
    EXPECT_NE(replay.IntValue(), randomizer.IntValue());

    SeededRandomizer many(3);
    // The width of 4000000000 does not fit in an int either, though neither bound is extreme. The
    // count must still rise by one per call.
    for (int i = 0; i < 200; ++i)
        many.Range(-2000000000, 2000000000);
    EXPECT_EQ(many.GenerationCount(), 200);
}

TEST(SeededRandomizer, ChildrenAreSeededByTheParentsSamplesInOrder)
{
    LogCapture log;
    SeededRandomizer parent(42);
    // The number passed is the parent's expected generation count. One raw sample is drawn and
    // becomes the child's seed, so children depend on the order in which they are created.
    EXPECT_EQ(parent.CreateChild(0).Seed(), 1434747710);
    EXPECT_EQ(parent.CreateChild(1).Seed(), 302596119);
    SeededRandomizer child = parent.CreateChild(2);
    EXPECT_EQ(child.Seed(), 269548474);
    EXPECT_EQ(child.GenerationCount(), 0);
    EXPECT_TRUE(child.IsValid());
    EXPECT_EQ(parent.GenerationCount(), 3);
    EXPECT_TRUE(log.Entries().empty());

    SeededRandomizer fresh(42);
    // A wrong number is reported but does not stop the call: the child still gets the parent's
    // first sample, not the second.
    EXPECT_EQ(fresh.CreateChild(1).Seed(), 1434747710);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"SeededRandomizer Child must be the 1th but it was the 0th"}));
    log.Clear();
    SeededRandomizer unchecked(42);
    unchecked.FastForward(5);
    // Without a number no order is checked, so five earlier draws cause no report.
    unchecked.CreateChild();
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SeededRandomizer, CopiesForkTheStreamAndNeverMoveTheOriginal)
{
    SeededRandomizer original(99);
    original.FastForward(4);
    // Passing by value forks the stream at its current position, so both calls below start from
    // the same fifth sample.
    auto drawFromCopy = [](SeededRandomizer _randomizer) { return _randomizer.Range(0, 1000000); };
    const int first = drawFromCopy(original);
    EXPECT_EQ(drawFromCopy(original), first);
    EXPECT_EQ(original.GenerationCount(), 4);
    SeededRandomizer copy = original;
    EXPECT_EQ(copy.Range(0, 1000000), first);
    EXPECT_EQ(original.Range(0, 1000000), first);
}

TEST(SeededRandomizer, DefaultValueIsInvalidAndYieldsZeros)
{
    LogCapture log;
    SeededRandomizer invalid;
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.Value(), 0.0f);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{std::string(SeededRandomizer::DEFAULT_CONSTRUCTOR_ERROR_STR)}));
    // A zero sample puts a range at its minimum, so an invalid randomizer yields plausible values;
    // IsValid is what tells them apart.
    EXPECT_EQ(invalid.Range(3, 9), 3);
    EXPECT_FALSE(invalid.BoolValue());
    log.Clear();
    SeededRandomizer child = invalid.CreateChild();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(child.IsValid());
    // The child is seeded by the invalid parent's zero sample. Seed 0 is an ordinary seed, so the
    // child counts as valid although its parent does not.
    EXPECT_EQ(child.Seed(), 0);
}

TEST(SeededRandomizer, ReplayFromSeedAndCountContinuesTheStream)
{
    SeededRandomizer live(42);
    live.FastForward(3);
    EXPECT_EQ(live.ToString(), "42(3)");
    // The second argument is the number of samples to skip after seeding, so the next one drawn is
    // the fourth.
    SeededRandomizer replayed(42, 3);
    EXPECT_EQ(replayed.ToString(), "42(3)");
    SerializableSeededRandomizer snapshot = live.ToSerializableData();
    EXPECT_EQ(snapshot.seed, 42);
    EXPECT_EQ(snapshot.generationCount, 3);
    SeededRandomizer fromSnapshot = snapshot.ToSeededRandomizer();
    SeededRandomizer replayOf = SeededRandomizer::ReplayOf(live);
    // The replays were made before this draw. Made after it, they would start one sample later
    // than the expected value.
    const int next = live.IntValue();
    EXPECT_EQ(replayed.IntValue(), next);
    EXPECT_EQ(fromSnapshot.IntValue(), next);
    EXPECT_EQ(replayOf.IntValue(), next);

    SerializableSeededRandomizer reset = SeededRandomizer(42, 3).ToSerializableData(true);
    EXPECT_EQ(reset.seed, 42);
    EXPECT_EQ(reset.generationCount, 0);

    SeededRandomizer rewound(42, 7);
    // Reset goes back as well as forward: the stream restarts from the seed and skips one sample,
    // so the second sample of seed 42 comes next.
    rewound.Reset(1);
    EXPECT_EQ(rewound.GenerationCount(), 1);
    EXPECT_EQ(rewound.IntValue(), 302596119);
    SeededRandomizer restarted = SeededRandomizer(42, 9).GetReseted();
    EXPECT_EQ(restarted.GenerationCount(), 0);
    EXPECT_EQ(restarted.IntValue(), 1434747710);
}

TEST(SeededRandomizer, FastForwardOfZeroOrLessDrawsNothing)
{
    SeededRandomizer randomizer(5);
    randomizer.FastForward(0);
    randomizer.FastForward(-3);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    randomizer.FastForward();
    EXPECT_EQ(randomizer.GenerationCount(), 1);
}

TEST(SeededRandomizer, ClockSeedIsRecordedAndValid)
{
    SeededRandomizer clock = SeededRandomizer::Create();
    EXPECT_TRUE(clock.IsValid());
    EXPECT_EQ(clock.GenerationCount(), 0);
    // The seed actually used replays the same stream.
    SeededRandomizer replay(clock.Seed());
    EXPECT_EQ(replay.IntValue(), clock.IntValue());
}

TEST(SeededRandomizer, CombinedSeedsStayInTheirRangeAndRepeat)
{
    const std::vector<std::pair<float, float>> inputs = {
        {0, 0}, {1, 2}, {-3.5f, 7.25f}, {2026, 12}, {1e6f, -1e6f}};
    for (const auto& [a, b] : inputs)
    {
        // Negative and large inputs must still give a seed of zero or more, and the same one each
        // time.
        const int seed = SeededRandomizer::CombineToSeed(a, b);
        EXPECT_GE(seed, 0);
        EXPECT_EQ(SeededRandomizer::CombineToSeed(a, b), seed);
        const int bounded = SeededRandomizer::CombineToSeed(a, b, 10, 20);
        EXPECT_TRUE(bounded >= 10 && bounded < 20) << bounded;
    }
    // With both inputs at zero the result falls on the lower bound.
    EXPECT_EQ(SeededRandomizer::CombineToSeed(0, 0, 5, 100), 5);
}

namespace
{
struct Key
{
    float time;
};
// Has just what the pick needs from a curve: keys with a time, and Evaluate. The slope of 10 keeps
// the picked time recognisable in the result.
struct LinearCurve
{
    std::vector<Key> keys;
    const std::vector<Key>& Keys() const { return keys; }
    float Evaluate(float _time) const { return _time * 10.0f; }
};
} // namespace

TEST(SeededRandomizer, DistributionCurvePicksATimeOverItsKeys)
{
    SeededRandomizer randomizer(42);
    // Without keys there is no time span to pick from, so the result is 0 and no sample is used.
    EXPECT_EQ(randomizer.PickFromDistributionCurve(LinearCurve{}), 0.0f);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    // The sample picks a time between the first and last key, 2 x 0.668 = 1.336, and the curve
    // turns it into about 13.36.
    EXPECT_EQ(randomizer.PickFromDistributionCurve(LinearCurve{{{0.0f}, {2.0f}}}),
              (2.0f * 0.66810644f) * 10.0f);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
}

TEST(SeededRandomNumberGenerator, CopiesCarryTheWholeTable)
{
    SeededRandomNumberGenerator generator(1234);
    generator.NextInt();
    SeededRandomNumberGenerator copy = generator;
    // 100 draws pass over all 55 cells, so a cell missing from the copy would show. The count is
    // copied too: 1 + 100 = 101.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(copy.NextInt(), generator.NextInt());
    EXPECT_EQ(copy.GenerationCount(), 101);
}

TEST(SeededRandomNumberGenerator, AGeneratorNotDrawnFromYetCopiesAndReplacesOneThatWas)
{
    const SeededRandomNumberGenerator fresh(1234);
    SeededRandomNumberGenerator copy = fresh;
    SeededRandomNumberGenerator replaced(77);
    replaced.NextInt();
    // The target has already drawn with another seed, so assignment has to replace its table and
    // its position, not just the seed.
    replaced = fresh;
    SeededRandomNumberGenerator reference(1234);
    for (int i = 0; i < 100; ++i)
    {
        const std::int32_t expected = reference.NextInt();
        EXPECT_EQ(copy.NextInt(), expected);
        EXPECT_EQ(replaced.NextInt(), expected);
    }
    EXPECT_TRUE(copy == reference);
    // Copying from the generator and drawing from those copies must leave the source as it was
    // when first seeded.
    EXPECT_TRUE(fresh == SeededRandomNumberGenerator(1234));
}

TEST(SerializableSeededRandomizer, IsStoredUnderItsFieldNamesAndReplays)
{
    SerializableSeededRandomizer snapshot = SeededRandomizer(42, 3).ToSerializableData();
    nlohmann::json stored = nlohmann::json::object();
    Engine::AssetRecordContext context;
    Engine::AssetFields writer(stored, "", context);
    snapshot.Transfer(writer);
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"generationCount": 3, "seed": 42})"));

    SerializableSeededRandomizer loaded;
    // Transfer serves both directions. The cast to const selects reading; with the mutable object
    // the same call would write, as it did above.
    Engine::AssetFields reader(static_cast<const nlohmann::json&>(stored), "", context);
    loaded.Transfer(reader);
    EXPECT_EQ(context.errorCount, 0);
    EXPECT_EQ(loaded.ToSeededRandomizer().IntValue(), SeededRandomizer(42, 3).IntValue());
}
