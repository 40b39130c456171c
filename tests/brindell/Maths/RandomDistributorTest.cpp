/*
 * Tests splitting a total into a fixed number of bounded random portions, and drawing single
 * values through a curve. A distributor is obtained with Request, drained with Generate or
 * GenerateInt, and handed back with Release, after which a later Request may return the same
 * object. Its reference must therefore not be used once it has been released.
 */
#include "brindell/Maths/Runtime/Random/RandomDistributor.h"
#include "brindell/Maths/Runtime/Random/RandomValueGenerator.h"

#include <gtest/gtest.h>
#include <vector>

using Brindell::Maths::Randomization::RandomDistributor;
using Brindell::Maths::Randomization::RandomValueGenerator;

TEST(RandomDistributor, IntegerPortionsStayInBoundsAndAddUpToTheTotal)
{
    for (int seed = 0; seed < 200; ++seed)
    {
        // The arguments are count, total, minimum, maximum and seed. Each portion has to leave a
        // remainder the others can still meet: after a first portion of 1, the next must be at
        // least 4, since the last can take no more than 5 of the remaining 9.
        RandomDistributor& distributor = RandomDistributor::Request(3, 10, 1, 5, seed);
        int sum = 0;
        while (distributor.HasIterationLeft())
        {
            const int portion = distributor.GenerateInt();
            ASSERT_TRUE(portion >= 1 && portion <= 5) << portion;
            sum += portion;
        }
        EXPECT_EQ(sum, 10);
        EXPECT_TRUE(distributor.EnsureDistributionEnded());
        EXPECT_EQ(distributor.IterationsDone(), 3);
        EXPECT_EQ(distributor.SumValueGenerated(), 10.0);
        distributor.Release();
    }
}

TEST(RandomDistributor, EqualBoundsGiveThatValueAndSeedsRepeat)
{
    RandomDistributor& fixed = RandomDistributor::Request(4, 8, 2, 2, 7);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fixed.Generate(), 2.0f);
    EXPECT_TRUE(fixed.EnsureDistributionEnded());
    fixed.Release();

    auto draw = [](int _seed)
    {
        RandomDistributor& distributor = RandomDistributor::Request(5, 20.5, 1, 7, _seed);
        std::vector<float> portions;
        while (distributor.IsDistributing())
            portions.push_back(distributor.Generate());
        // The portions are already copied into the local vector, so releasing the distributor here
        // loses nothing.
        distributor.Release();
        return portions;
    };
    EXPECT_EQ(draw(12), draw(12));
    EXPECT_NE(draw(12), draw(13));
}

TEST(RandomDistributor, ReleasedDistributorsComeBackFullyReset)
{
    RandomDistributor& first = RandomDistributor::Request(2, 4, 1, 3, 1);
    first.GenerateInt();
    // Released after one of its two draws, so that leftover progress would show in the counters
    // checked below.
    first.Release();
    RandomDistributor& again = RandomDistributor::Request(6, 12, 0, 4, 2);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.IterationsLeft(), 6);
    EXPECT_EQ(again.IterationsAtStart(), 6);
    EXPECT_EQ(again.AmountLeft(), 12.0);
    EXPECT_EQ(again.SumValueGenerated(), 0.0);
    again.Release();
}

TEST(RandomDistributor, UnreachableBoundsStillDrawDefinedValues)
{
    // A total above count x maximum cannot be met; nothing reports it, and nothing breaks.
    RandomDistributor& distributor = RandomDistributor::Request(2, 100, 1, 5, 3);
    distributor.GenerateInt();
    distributor.GenerateInt();
    distributor.GenerateInt(); // beyond the requested count
    // The counter runs below zero instead of stopping there, so IterationsLeft is not a plain test
    // for completion.
    EXPECT_EQ(distributor.IterationsLeft(), -1);
    EXPECT_EQ(distributor.IterationsDone(), 3);
    distributor.Release();
}

namespace
{
// Squaring keeps a time from 0 to 1 within 0 to 1, so the curve itself gives no reason to leave
// the generator's bounds.
struct SquareCurve
{
    float Evaluate(float _time) const { return _time * _time; }
};
} // namespace

TEST(RandomValueGenerator, DrawsBetweenItsBoundsThroughItsCurve)
{
    const RandomValueGenerator<SquareCurve> generator{"spawnDelay", 2.0f, 6.0f, {}};
    for (int i = 0; i < 200; ++i)
    {
        const float value = generator.GetValue();
        EXPECT_TRUE(value >= 2.0f && value <= 6.0f) << value;
    }
}
