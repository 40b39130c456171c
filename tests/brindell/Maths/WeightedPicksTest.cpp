/*
 * Tests the ways a seeded randomizer picks from collections: by weight, uniformly, several without
 * repeats, and by shuffling. A weighted choice scales one sample to the total weight and walks the
 * running sum until it passes that target; the pick methods map the position found to an item or
 * its value. Seed 42 is used throughout for exact expectations, since its first samples are about
 * 0.668 and 0.141. The tests also check the generation count, because a pick that draws more or
 * fewer samples would shift the results after it.
 */
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Brindell::Maths::Randomization::IWeightedOf;
using Brindell::Maths::Randomization::SeededRandomizer;
using Engine::LogCapture;

namespace
{
// Separates the item from its value, so that the same list can be picked from as objects or as
// strings.
struct Named : IWeightedOf<std::string>
{
    Named(std::string _name, float _weight) : name(std::move(_name)), weight(_weight) {}
    float Weight() const override { return weight; }
    std::string Value() const override { return name; }
    std::string name;
    float weight;
};
} // namespace

TEST(WeightedPicks, WeightedChoiceWalksTheWeightsInOrder)
{
    struct Case
    {
        std::vector<float> weights;
        int seed;
        std::vector<int> expected;
        // Expected generation count after all the picks of the case; it stays 0 where no weight is
        // positive.
        int drawsMade;
    };
    // In the first case the total is 6: the first target is 0.668 x 6 = 4.01, past the running
    // sums 1 and 3, so index 2 is taken. The second target is 0.85, below 1, so index 0 is.
    const std::vector<Case> cases = {
        {{1, 2, 3}, 42, {2, 0, 0, 2, 1, 1, 2, 2}, 8},
        // Nothing to pick: -1 and no draw.
        {{0, 0}, 42, {-1, -1}, 0},
        {{}, 42, {-1}, 0},
        // A negative weight counts as 0 in the total and in the walk.
        {{-1, 1}, 42, {1, 1, 1, 1, 1}, 5},
    };
    for (const Case& c : cases)
    {
        SeededRandomizer randomizer(c.seed);
        std::vector<int> picks;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            picks.push_back(randomizer.WeightedChoice(c.weights));
        EXPECT_EQ(picks, c.expected);
        EXPECT_EQ(randomizer.GenerationCount(), c.drawsMade);
    }
}

// The supplied sum replaces the computed total. The walk must not end on index 2, whose weight is
// 0, even though it is the last item.
TEST(WeightedPicks, ExternalSumBeyondTheWeightsStopsOnTheLastPositiveItem)
{
    SeededRandomizer randomizer(42);
    // The first sample is 0.668: a target of 0.668 x 100 lies past every running sum.
    EXPECT_EQ(randomizer.WeightedChoice({1.0f, 2.0f, 0.0f}, 100.0f), 1);
}

TEST(WeightedPicks, WeightedPickReturnsTheItemOrItsValue)
{
    const std::vector<Named> items = {{"a", 0}, {"b", 1}, {"c", 0}};
    SeededRandomizer randomizer(42);
    std::string value;
    // The type of the output decides what is returned: a string receives the item's value, while
    // the pointer below receives the item itself.
    EXPECT_TRUE(randomizer.TryWeightedPickFrom(items, value));
    EXPECT_EQ(value, "b");
    const Named* picked = nullptr;
    std::vector<const Named*> pointers = {&items[0], &items[1], &items[2]};
    EXPECT_TRUE(randomizer.TryWeightedPickFrom(pointers, picked));
    EXPECT_EQ(picked, &items[1]);

    const std::vector<Named> none = {{"x", 0}, {"y", -2}};
    // Filled beforehand so that a failed pick which left the output untouched would be noticed.
    value = "stale";
    const int countBefore = randomizer.GenerationCount();
    EXPECT_FALSE(randomizer.TryWeightedPickFrom(none, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(randomizer.GenerationCount(), countBefore);
}

TEST(WeightedPicks, UniquePicksNeverRepeatAndStopWhenWeightRunsOut)
{
    const std::vector<Named> items = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    for (int seed = 0; seed < 200; ++seed)
    {
        SeededRandomizer randomizer(seed);
        std::vector<std::string> picked;
        // Asking for three of four items costs three draws; each picked item is out of the running
        // for the next.
        ASSERT_TRUE(randomizer.TryFillWithWeightedUniquePicksFrom(picked, items, 3));
        EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 3u);
        EXPECT_EQ(randomizer.GenerationCount(), 3);
    }

    LogCapture log;
    SeededRandomizer randomizer(42);
    // Plain floats act as item and weight at once, so the picked value 1 is also its weight.
    const std::vector<float> oneLive = {1, 0, 0};
    std::vector<float> picked;
    // The first pick uses up all the weight, so the second fails. The item already picked stays in
    // the output, so a false result does not mean an empty list.
    EXPECT_FALSE(randomizer.TryFillWithWeightedUniquePicksFrom(picked, oneLive, 2));
    EXPECT_EQ(picked, (std::vector<float>{1}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"An item must be picked"}));
}

TEST(WeightedPicks, UniquePickCountsAreCheckedBeforeAnyDraw)
{
    const std::vector<Named> items = {{"a", 0}, {"b", 0}, {"c", 5}};
    struct Case
    {
        int count;
        bool result;
        std::vector<std::string> appended;
        std::string error;
    };
    // A count equal to the list size leaves nothing to choose, so the items are appended without a
    // draw and zero weights do not matter. The counts 4 and -1 are refused before anything is
    // appended.
    const std::vector<Case> cases = {
        {3, true, {"a", "b", "c"}, ""}, // every item, in source order, zero weights included
        {0, true, {}, ""},
        {4,
         false,
         {},
         "Pick count must be less or equal to the amount of items contained in the source list"},
        {-1, false, {}, "Pick count must be greater than or equal to 0"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        SeededRandomizer randomizer(42);
        std::vector<std::string> picked;
        EXPECT_EQ(randomizer.TryFillWithWeightedUniquePicksFrom(picked, items, c.count), c.result);
        EXPECT_EQ(picked, c.appended);
        EXPECT_EQ(randomizer.GenerationCount(), 0);
        EXPECT_EQ(log.Errors(),
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
}

TEST(WeightedPicks, ShuffleTakesOneDrawPerItem)
{
    SeededRandomizer randomizer(42);
    std::vector<int> items = {0, 1, 2, 3, 4};
    randomizer.Shuffle(items);
    // This is what swapping forward gives: 0.668 x 5 selects index 3 for the first place, the next
    // two stay, and the fourth swaps with the fifth. The last item can stay only where it is but
    // still costs a draw.
    EXPECT_EQ(items, (std::vector<int>{3, 1, 2, 4, 0}));
    EXPECT_EQ(randomizer.GenerationCount(), 5);
    std::vector<int> empty;
    randomizer.Shuffle(empty);
    EXPECT_EQ(randomizer.GenerationCount(), 5);
}

TEST(WeightedPicks, UniformPickTakesOneDrawAndRefusesEmptyLists)
{
    SeededRandomizer randomizer(42);
    // 0.668 x 4 = 2.67 selects index 2. The next pick, from a list without random access, uses
    // 0.141 x 4 = 0.56 and takes the first word.
    EXPECT_EQ(randomizer.PickFrom(std::vector<int>{10, 11, 12, 13}), 12);
    const std::list<std::string> words = {"p", "q", "r", "s"};
    EXPECT_EQ(randomizer.PickFrom(words), "p");
    EXPECT_EQ(randomizer.GenerationCount(), 2);

    LogCapture log;
    // An empty list gives a default value along with the error, so the 0 here is not an item.
    EXPECT_EQ(randomizer.PickFrom(std::vector<int>{}), 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Given enumerable should not be empty"}));
    EXPECT_EQ(randomizer.GenerationCount(), 2);
}

TEST(WeightedPicks, PicksOfAnInvalidRandomizerReportItOnlyWhereTheyTakeAValue)
{
    LogCapture log;
    SeededRandomizer invalid;
    EXPECT_EQ(invalid.WeightedChoice({1.0f, 1.0f}), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
    std::vector<int> items = {1, 2, 3};
    invalid.Shuffle(items);
    // Zero samples select the first item. That it is still 1 also shows that the shuffle before it
    // did not move it.
    EXPECT_EQ(invalid.PickFrom(items), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}
