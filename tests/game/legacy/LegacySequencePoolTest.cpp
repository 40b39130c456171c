// A legacy level's pool: the opening sequence, and draws that fit the room budget left.
#include "LegacyFixture.h"

#include "engine/core/Log.h"
#include "game/legacy/RoomSequencePool.h"

#include <gtest/gtest.h>

using namespace LegacyFixture;

// The opening has length 1, so budgets 1, 5 and 100 would all have room for it. A null result
// therefore shows that it is held back from draws, not that it is too long.
TEST(LegacySequencePool, APoolOfOnlyItsOpeningDrawsNothingButStillOpens)
{
    SeededRandomizer randomizer(5);
    RoomSequencePool pool(randomizer);
    pool.AddSequence(LegacyPools::FixedWords({{Token::up}}));
    for (int maxSize : {0, 1, 5, 100})
        EXPECT_EQ(pool.DrawSequence(maxSize), nullptr) << maxSize;
    // A draw that finds nothing must not advance the pool's generator.
    EXPECT_EQ(pool.Randomizer(), randomizer);
    ASSERT_NE(pool.First(), nullptr);
    EXPECT_EQ(pool.First()->Length(), 1);
}

// Entries are 1, 2 and 3 rooms long and the first is the opening, so the shortest one that can be
// drawn has 2 rooms.
TEST(LegacySequencePool, ABudgetBelowEveryDrawnLengthDrawsNothingAndLeavesTheRandomizer)
{
    SeededRandomizer randomizer(9);
    RoomSequencePool pool(randomizer);
    pool.AddSequence(LegacyPools::FixedWords({{Token::up}}));
    pool.AddSequence(LegacyPools::FixedWords({{Token::up}, {Token::down}}));
    pool.AddSequence(LegacyPools::FixedWords({{Token::up}, {Token::down}, {Token::left}}));
    EXPECT_EQ(pool.DrawSequence(1), nullptr);
    EXPECT_EQ(pool.Randomizer(), randomizer);
    // Budget 2 admits exactly the two-room entry, and picking it moves the pool's own copy of the
    // generator away from the local one.
    ASSERT_NE(pool.DrawSequence(2), nullptr);
    EXPECT_NE(pool.Randomizer(), randomizer);
}

TEST(LegacySequencePool, TheOpeningIsNeverDrawnAndOnlyFittingEntriesAre)
{
    RoomSequencePool pool(SeededRandomizer(11));
    pool.AddSequence(LegacyPools::FixedWords({{Token::up}}));
    pool.AddSequence(LegacyPools::FixedWords({{Token::down}}));
    pool.AddSequence(LegacyPools::FixedWords({{Token::left}, {Token::left}}));
    // Repeated draws give a wrongly admitted entry many chances to show up.
    for (int draw = 0; draw < 200; ++draw)
    {
        auto drawn = pool.DrawSequence(1);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ((*drawn)[0]->GetRoom(SeededRandomizer(0))->Rule().Tokens(),
                  std::vector<Token>{Token::down});
    }
}

TEST(LegacySequencePool, AnEmptyPoolOpensWithNothingAndSaysSo)
{
    RoomSequencePool pool(SeededRandomizer(1));
    // The capture has to exist before First() runs, or the error would be missed.
    Engine::LogCapture log;
    EXPECT_EQ(pool.First(), nullptr);
    EXPECT_FALSE(log.Errors().empty());
}
