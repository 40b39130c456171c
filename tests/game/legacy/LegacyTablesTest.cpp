// The legacy campaign's fixed tables and its direction world.
#include "LegacyFixture.h"

#include "game/legacy/DifficultyExtention.h"
#include "game/legacy/LevelDefinition.h"
#include "game/legacy/WorldDir.h"

#include <gtest/gtest.h>

using namespace LegacyFixture;
using Difficulty = LevelDefinition::Difficulty;
using Completion = LevelDefinition::Completion;

// On Hard, 49 is uncompleted, 124 is still silver and 125 is gold. An undefined difficulty gives
// gold even for a score of 0.
TEST(LegacyTables, ScoresGiveTheirCompletion)
{
    struct Case
    {
        int score;
        Difficulty difficulty;
        Completion completion;
    };
    const std::vector<Case> cases = {
        {49, Difficulty::Hard, Completion::Uncompleted}, {50, Difficulty::Normal, Completion::Silver},
        {124, Difficulty::Hard, Completion::Silver},     {125, Difficulty::Hard, Completion::Gold},
        {125, Difficulty::Extreme, Completion::Gold},    {0, Difficulty::Undefined, Completion::Gold},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelDefinition::CompletionFromScore(c.score, c.difficulty), c.completion) << c.score;
}

// World 9 is the last one. World 10 and world -1 lie just outside the table and get the same
// thresholds as world 9, so an index out of range asks for the highest values and not for none.
TEST(LegacyTables, UnlockThresholdsCoverEveryWorldAndFallBackOutside)
{
    struct Case
    {
        int world;
        int levels;
        int gold;
        int silver;
    };
    const std::vector<Case> cases = {{0, 0, 0, 0},   {3, 0, 0, 3},    {4, 1, 0, 6},   {6, 1, 3, 12},
                                     {9, 2, 22, 25}, {10, 2, 22, 25}, {-1, 2, 22, 25}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(LevelDefinition::UnlockedLevelNeededByWorld(c.world), c.levels) << c.world;
        EXPECT_EQ(LevelDefinition::GoldToUnlock(c.world), c.gold) << c.world;
        EXPECT_EQ(LevelDefinition::SilverToUnlock(c.world), c.silver) << c.world;
    }
    // The count is a float, and it has to agree with the 28 levels that the story table builds.
    EXPECT_EQ(LevelDefinition::StoryLevelsCount(), 28.0f);
}

TEST(LegacyTables, EveryLevelsLastColourIsAGrey)
{
    // The range starts below the first level and runs past the last world index, so out-of-range
    // levels must also yield a full set of colours with a grey at index 3.
    for (int level = -1; level <= 11; ++level)
    {
        const Engine::Color grey = LevelDefinition::LevelColors(level)[3];
        EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b) << level;
    }
    // A level far outside the range shares the colours of level 8.
    EXPECT_EQ(LevelDefinition::LevelColors(8), LevelDefinition::LevelColors(42));
}

// The keys are shifted against the enumerators: "hard" belongs to Extreme, while Hard reads
// "medium" and Normal reads "easy". Matching keys to enumerators by name would show the wrong
// text.
TEST(LegacyTables, DifficultiesNameTheirKeys)
{
    EXPECT_EQ(DifficultyExtention::ETradKey(Difficulty::Normal), "easy");
    EXPECT_EQ(DifficultyExtention::ETradKey(Difficulty::Hard), "medium");
    EXPECT_EQ(DifficultyExtention::ETradKey(Difficulty::Extreme), "hard");
    EXPECT_EQ(DifficultyExtention::ETradKey(Difficulty::Undefined), "undefined");
    EXPECT_EQ(DifficultyExtention::EColor(Difficulty::Undefined), Engine::Color::White());
}

// Every pool carries its own random state, so the two tables stay in step only if they were built
// alike and are drawn from equally often. Twenty successive draws per level compare that state as
// it advances, not just the first pick. Only the first room of each drawn sequence is compared.
TEST(LegacyTables, TheStoryBuiltTwiceFromOneSeedDrawsTheSameSequences)
{
    SeededRandomizer first(77);
    SeededRandomizer second(77);
    const CampaignTable a = LevelDefinition::StoryLevelsDef(first);
    const CampaignTable b = LevelDefinition::StoryLevelsDef(second);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t world = 0; world < a.size(); ++world)
        for (std::size_t level = 0; level < a[world].size(); ++level)
            for (int draw = 0; draw < 20; ++draw)
                EXPECT_EQ((*a[world][level].sequencePool->DrawSequence(30))[0]
                              ->GetRoom(SeededRandomizer(0))
                              ->Rule()
                              .Tokens(),
                          (*b[world][level].sequencePool->DrawSequence(30))[0]
                              ->GetRoom(SeededRandomizer(0))
                              ->Rule()
                              .Tokens());
}

// The first loop checks the cost of building the pool. The second plays the level through the
// generator, where the opening has to come out first and in order.
TEST(LegacyDirectionWorld, BuildingThePoolTakesOneDrawAndItOpensWithTheFourDirections)
{
    for (int seed = 0; seed < 100; ++seed)
    {
        SeededRandomizer randomizer(seed);
        WorldDir::level0(randomizer);
        EXPECT_EQ(randomizer.GenerationCount(), 1);
    }
    for (int seed = 0; seed < 100; ++seed)
    {
        GameRoomGenerator generator(LevelType::story);
        generator.Reset(seed, 0, 0);
        // Rooms 0 to 3 are these words in this order for every seed. From room 4 on the word is
        // drawn, so only its form and its answer are checked.
        const std::vector<Token> opening = {Token::up, Token::down, Token::left, Token::right};
        for (int room = 0; room < WorldDir::level0_roomCount; ++room)
        {
            const auto description = generator.NextRoomDescription();
            ASSERT_NE(description, nullptr) << "seed " << seed << " room " << room;
            ASSERT_EQ(description->Rule().TokenCount(), 1);
            const Token word = description->Rule().Tokens()[0];
            if (room < 4)
            {
                EXPECT_EQ(word, opening[static_cast<std::size_t>(room)]) << "seed " << seed;
            }
            // In this world a room shows one word and that word is its only solution: a room
            // reading left accepts left and lists nothing else.
            EXPECT_TRUE(description->IsValid(word));
            EXPECT_EQ(description->GetSolutionDirections(), std::vector<Token>{word});
        }
    }
}

// Both campaigns go through the same checks, with the builder passed as a function pointer and the
// expected shape as data.
TEST(LegacyTables, TheStoryAndTheEndlessRunHaveTheirRoomsAndWeightsPerLevel)
{
    struct Case
    {
        const char* name;
        CampaignTable (*build)(SeededRandomizer&);
        // Per world, per level: rooms and weight.
        std::vector<std::vector<LevelShape>> shape;
        // How many draws the build takes from the randomizer, one for each level: 28 for the story
        // and 10 for the endless run. A level that took more would change the seeds of the levels
        // built after it.
        int children;
    };
    // Shape of a world with three levels of 30 rooms that share one weight. The first story world
    // has a single level, so it is written out.
    auto three = [](float _weight) {
        return std::vector<LevelShape>{{30, _weight}, {30, _weight}, {30, _weight}};
    };
    const std::vector<Case> cases = {
        {"story",
         &LevelDefinition::StoryLevelsDef,
         {{{30, 1.0f}},
          three(1.0f),
          three(0.3f),
          three(1.0f),
          three(1.0f),
          three(1.0f),
          three(0.3f),
          three(0.5f),
          three(1.0f),
          three(1.0f)},
         28},
        {"endless", &LevelDefinition::EndlessLevelsDef, EndlessShape(), 10},
    };
    for (const Case& c : cases)
    {
        SeededRandomizer randomizer(4);
        const CampaignTable table = c.build(randomizer);
        // Checked before any pool is used, so the count covers the build alone.
        EXPECT_EQ(randomizer.GenerationCount(), c.children) << c.name;
        ASSERT_EQ(table.size(), c.shape.size()) << c.name;
        for (std::size_t world = 0; world < table.size(); ++world)
        {
            // The loop below indexes the expected shape with the table's own sizes, so a mismatch
            // has to stop the test here and at the world count above.
            ASSERT_EQ(table[world].size(), c.shape[world].size()) << c.name << " world " << world;
            for (std::size_t level = 0; level < table[world].size(); ++level)
            {
                EXPECT_EQ(table[world][level].roomCount, c.shape[world][level].roomCount)
                    << c.name << " " << world << "/" << level;
                EXPECT_EQ(table[world][level].weight, c.shape[world][level].weight)
                    << c.name << " " << world << "/" << level;
                EXPECT_NE(table[world][level].sequencePool, nullptr);
            }
        }
    }
}
