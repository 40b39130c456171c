/*
 * Checks how a SequenceDefinition turns the providers it names into a range of lengths and into a
 * generator for the rooms that are left. Each test keeps a LevelsContent alive while it looks
 * definitions up by name. Definitions without a usable provider must not stop the game: they yield
 * an inverted range and a null generator, and the log tells why.
 */
#include "tests/game/levels/LevelsFixture.h"

#include "engine/core/Log.h"

#include <set>

using Brindell::Maths::Randomization::SeededRandomizer;
using Brindell::Zintar2::Definitions::SequenceDefinition;
using Brindell::Zintar2::Definitions::SequenceLengthRange;
using ZtTest::LevelsContent;

TEST(SequenceDefinitions, TheLengthRangeSpansTheProvidersTheRegistryKnows)
{
    const LevelsContent content;
    Engine::LogCapture log;
    // The providers have lengths 3, 1 and 3, so the range runs from 1 to 3.
    EXPECT_EQ(LevelsContent::Sequence("triple_or_single").LengthRange(), SequenceLengthRange(1, 3));
    EXPECT_EQ(LevelsContent::Sequence("up").LengthRange(), SequenceLengthRange(1, 1));
    // With no provider found, the minimum is the largest int and the maximum is 0. Code that reads
    // a range must therefore expect a minimum above the maximum.
    EXPECT_EQ(LevelsContent::Sequence("no_provider").LengthRange(), SequenceLengthRange(2147483647, 0));
    EXPECT_EQ(LevelsContent::Sequence("broken_provider").LengthRange(), SequenceLengthRange(2147483647, 0));
    EXPECT_TRUE(log.Contains("unknown sequence provider Directions.Nowhere"));
    EXPECT_TRUE(log.Contains("on Definition SequenceDefinition #broken_provider"));
}

TEST(SequenceDefinitions, AProviderIsDrawnOnlyAmongThoseThatFit)
{
    const LevelsContent content;
    // Providers of lengths 3, 1, 3: with two rooms left only the single one fits, whatever the draw.
    const SequenceDefinition& mixed = LevelsContent::Sequence("triple_or_single");
    for (int seed = 0; seed < 20; ++seed)
    {
        const auto generator = mixed.GetRoomSequenceGenerator(SeededRandomizer(seed), 2);
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ(generator->Length(), 1);
    }
    // With room for all, the draw reaches each of them.
    std::set<int> lengths;
    for (int seed = 0; seed < 40; ++seed)
        lengths.insert(mixed.GetRoomSequenceGenerator(SeededRandomizer(seed), 5)->Length());
    // The two providers of length 3 share one entry, so two lengths are all that can appear.
    EXPECT_EQ(lengths, (std::set<int>{1, 3}));
}

TEST(SequenceDefinitions, ASingleProviderIsUsedWhateverItsLengthWithoutADraw)
{
    const LevelsContent content;
    SeededRandomizer randomizer(7);
    // Only one room is left, yet the generator of length 3 is returned: the fit is not applied to
    // a lone provider.
    const auto generator = LevelsContent::Sequence("triple").GetRoomSequenceGenerator(randomizer, 1);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->Length(), 3);
    // The caller's randomizer must still stand at zero draws, so later picks from it are
    // unaffected.
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(SequenceDefinitions, DefinitionsWithoutAUsableProviderGiveNoneAndSayWhy)
{
    const LevelsContent content;
    Engine::LogCapture log;
    // Both kinds of failure come back as a null pointer, which callers have to test before use.
    EXPECT_EQ(LevelsContent::Sequence("no_provider").GetRoomSequenceGenerator(SeededRandomizer(1), 5),
              nullptr);
    EXPECT_EQ(LevelsContent::Sequence("broken_provider").GetRoomSequenceGenerator(SeededRandomizer(1), 5),
              nullptr);
    EXPECT_TRUE(log.Contains("no sequence provider"));
}
