/*
 * Checks how a level definition turns its content into a sequence mix, unlocked levels, variant
 * matches and a run length. The tests that use stored levels hold a LevelsContent object, which
 * puts the fixture content in place, and then fetch levels by id through its static lookup. Two
 * tests build a LevelDefinition directly, so the values they see come from the class itself or
 * from a remote configuration. Where input is faulty, the result and the log are checked together,
 * because the definition reports the problem and still returns a usable answer.
 */
#include "tests/game/levels/LevelsFixture.h"

#include "engine/core/Log.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/settings/GlobalSettingsManager.h"

using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::WeightedSequenceWithLength;
using ZtTest::LevelsContent;

TEST(LevelDefinitions, NewDefinitionsHaveTheDefaultRunAndRewards)
{
    const LevelDefinition level;
    EXPECT_EQ(level.RoomCount(), 30);
    EXPECT_EQ(level.difficulty, Brindell::Zintar2::Levels::Generation::Difficulty::Normal);
    EXPECT_EQ(level.StarThresholds(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(level.diamondsByStar, (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(level.diamondsForGoldCube, 5);
    EXPECT_EQ(level.RandomSequencesWeight(), 0.5f);
    EXPECT_EQ(level.leaderboardMetric, Brindell::Zintar2::Definitions::LevelLeaderboardMetric::RoomCount);
    EXPECT_TRUE(level.IsBaseLevelDefinition());
}

TEST(LevelDefinitions, TheMixIsWeighedByDifficultyMergedBorrowedAndNormalised)
{
    // Has to exist before the first Level call. The lookup is static, so nothing at the call shows
    // that it depends on this object having switched the content directory.
    const LevelsContent content;
    struct Case
    {
        std::string level;
        std::vector<WeightedSequenceWithLength> mix;
    };
    // The expected weights are shares of the total after weighing, so they add up to 1. In
    // mix_share, 0.0625 / 0.625 gives 0.1 and 0.5625 / 0.625 gives 0.9. An entry weighed down to 0
    // stays in the list, as hard_a does in mix_easy_hard.
    const std::vector<Case> cases = {
        // A Normal level weighs Easy by 0.25 and Hard by 0.
        {"mix_easy_hard", {{"up", 1.0f, 1}, {"hard_a", 0.0f, 1}}},
        // The same sequence listed twice is one entry.
        {"mix_merged", {{"not_up", 1.0f, 1}}},
        // A level's own row replaces the table's.
        {"mix_override", {{"up", 0.0f, 1}, {"hard_a", 1.0f, 1}}},
        // A level listing itself ignores that entry.
        {"mix_self", {{"up", 1.0f, 1}}},
        // Random share 0.25 with the borrowed share 0.75 (the stored 0.9 is replaced on load):
        // up 0.25 x 0.25 = 0.0625, not_up 0.75 x 0.75 = 0.5625, out of 0.625.
        {"mix_share", {{"up", 0.1f, 1}, {"not_up", 0.9f, 1}}},
        // Each entry keeps the shortest length of its providers.
        {"mix_lengths", {{"triple_or_single", 0.5f, 1}, {"triple", 0.5f, 3}}},
        // Two levels borrowing from each other: each borrows the other's own sequences once.
        {"ring_a", {{"up", 0.5f, 1}, {"left", 0.5f, 1}}},
    };
    for (const Case& c : cases)
    {
        const std::vector<WeightedSequenceWithLength> mix = LevelsContent::Level(c.level).AllSequences();
        // Stops the test on a different size, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(mix.size(), c.mix.size()) << c.level;
        for (std::size_t i = 0; i < mix.size(); ++i)
        {
            // Entries are compared by position, so the order of the mix is part of what is
            // checked.
            EXPECT_EQ(mix[i].sequenceId, c.mix[i].sequenceId) << c.level;
            EXPECT_FLOAT_EQ(mix[i].weight, c.mix[i].weight) << c.level << " " << mix[i].sequenceId;
            EXPECT_EQ(mix[i].minLength, c.mix[i].minLength) << c.level << " " << mix[i].sequenceId;
        }
    }
    // The borrowed share is what the random share leaves over: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(LevelsContent::Level("mix_share").LevelSequencesWeight(), 0.75f);
}

TEST(LevelDefinitions, BrokenMixesAreReportedWithTheDefinition)
{
    const LevelsContent content;
    struct Case
    {
        std::string level;
        std::string logged;
        std::size_t entries;
        // Differs from the level being read when the fault shows up further along a chain of
        // borrows: reading ring_a goes to ring_b, whose borrow leads back to ring_a.
        std::string reportedBy;
    };
    const std::vector<Case> cases = {
        {"mix_self", "borrowing from level mix_self loops back", 1, "mix_self"},
        // The level whose borrow closes the ring reports it.
        {"ring_a", "borrowing from level ring_a loops back", 2, "ring_b"},
        {"mix_zero", "the sequence mix has no weight", 2, "mix_zero"},
        {"mix_empty", "the sequence mix has no weight", 0, "mix_empty"},
        {"bad_content", "sequence ghost is not in _sequences", 2, "bad_content"},
    };
    for (const Case& c : cases)
    {
        // Created anew for each case, so that a message logged for one level cannot satisfy the
        // check of the next.
        Engine::LogCapture log;
        // This read makes the definition build its mix and log its faults, so it has to come
        // before the log checks. Entries are counted even when the mix is faulty: mix_zero still
        // returns its two.
        EXPECT_EQ(LevelsContent::Level(c.level).AllSequences().size(), c.entries) << c.level;
        EXPECT_TRUE(log.Contains(c.logged)) << c.level;
        EXPECT_TRUE(log.Contains("on Definition LevelDefinition #" + c.reportedBy)) << c.level;
    }
}

TEST(LevelDefinitions, TheMixIsACopyBuiltOnEveryRead)
{
    const LevelsContent content;
    const LevelDefinition& level = LevelsContent::Level("mix_easy_hard");
    std::vector<WeightedSequenceWithLength> mix = level.AllSequences();
    mix.clear();
    // Two entries again, up and the zero-weight hard_a, although the list returned earlier was
    // emptied.
    EXPECT_EQ(level.AllSequences().size(), 2u);
}

TEST(LevelDefinitions, UnlockedLevelsStayInTheVariantOrFallBackToReference)
{
    const LevelsContent content;
    Engine::LogCapture log;
    // Reduces the levels to their ids in the order given, so the comparisons below also fix the
    // order of the unlocked levels.
    const auto idsOf = [](const std::vector<LevelDefinition*>& _levels)
    {
        std::vector<std::string> ids;
        for (const LevelDefinition* level : _levels)
            ids.push_back(level->Id());
        return ids;
    };
    // X exists only in the reference variant; Y in both, so the test variant's own one is taken.
    EXPECT_EQ(idsOf(LevelsContent::Level("var_test_unlocker").UnlockedLevels()),
              (std::vector<std::string>{"var_ref_x", "var_test_y"}));
    // Z is found in neither variant, so it leaves a log entry and no null pointer or gap in the
    // list.
    EXPECT_TRUE(
        log.Contains("Unlocked level with Game Id Z must exist for variant test or variant reference"));
    // A level without a variant tag reads as the reference variant but no reference link finds it.
    EXPECT_EQ(idsOf(LevelsContent::Level("var_ref_unlocker").UnlockedLevels()),
              (std::vector<std::string>{"var_ref_y"}));
    EXPECT_TRUE(log.Contains("Unlocked level with Game Id W must exist"));
    EXPECT_EQ(LevelsContent::Level("var_untagged_w").Variant(), "reference");
    EXPECT_EQ(LevelsContent::Level("var_untagged_w").GameId(), "W");
    // Without a gameId tag the definition's own id is returned, but the database search by game id
    // does not accept that fallback.
    EXPECT_EQ(LevelsContent::Level("golden").GameId(), "golden");
    EXPECT_EQ(LevelsContent::Level("var_test_y").Variant(), "test");
}

TEST(LevelDefinitions, VariantClausesAreAppendedToFilters)
{
    using Brindell::Zintar2::Definitions::ZT2GenericDefinition;
    // An empty or blank filter yields the variant clause alone; joining with && there would leave
    // a clause without a left side.
    EXPECT_EQ(ZT2GenericDefinition::PrepareFilterWithVariant("", "reference"), "firebaseVariant=reference");
    EXPECT_EQ(ZT2GenericDefinition::PrepareFilterWithVariant("  \t", "b"), "firebaseVariant=b");
    EXPECT_EQ(ZT2GenericDefinition::PrepareFilterWithVariant("gameId=X", "b"),
              "gameId=X && firebaseVariant=b");
    const LevelsContent content;
    EXPECT_TRUE(LevelsContent::Level("var_ref_x").HasMatchingVariant(LevelsContent::Level("var_ref_y")));
    EXPECT_FALSE(LevelsContent::Level("var_ref_x").HasMatchingVariant(LevelsContent::Level("var_test_y")));
    // Matching needs a real tag on the definition, so an untagged level does not even match
    // itself, although Variant() reads as reference.
    EXPECT_FALSE(
        LevelsContent::Level("var_untagged_w").HasMatchingVariant(LevelsContent::Level("var_untagged_w")));
}

TEST(LevelDefinitions, AGameIdExistsInAVariantOnlyWhenBothTagsSaySo)
{
    const LevelsContent content;
    const auto* levels = Brindell::Collections::Definitions::GameConfig::GetDatabase<
        Brindell::Zintar2::Definitions::LevelDatabase>(Brindell::Zintar2::Definitions::DatabaseIds::LEVELS);
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->GameIdExists("Y"));
    EXPECT_TRUE(levels->GameIdExists("Y", " ")) << "a blank variant is no variant";
    EXPECT_TRUE(levels->GameIdExists("Y", "test"));
    // There is no fallback to the reference variant here, unlike in UnlockedLevels, which does
    // hand X to a level of the test variant.
    EXPECT_FALSE(levels->GameIdExists("X", "test"));
    EXPECT_FALSE(levels->GameIdExists("W", "reference")) << "content without a variant tag is in no variant";
    EXPECT_FALSE(levels->GameIdExists("golden"))
        << "a definition without a gameId tag is not found by its id";
}

TEST(LevelDefinitions, ARemoteConfigurationReplacesTheRunOnlyWhenValid)
{
    using Brindell::Zintar2::Settings::RemoteParameters;
    const LevelsContent content;
    auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    ASSERT_NE(settings, nullptr);
    struct Case
    {
        std::string json;
        int rooms;
        std::vector<int> stars;
    };
    // The configuration is taken whole or not at all. A room count of 0 also discards the
    // thresholds beside it, and a room count of 12 without thresholds is not used either. Both
    // cases end at the class defaults of 30 rooms and 10, 20, 30.
    const std::vector<Case> cases = {
        {R"({"roomCount": 40, "starThresholds": [12, 24, 40]})", 40, {12, 24, 40}},
        {R"({"roomCount": 0, "starThresholds": [12, 24, 40]})", 30, {10, 20, 30}},
        {R"({"roomCount": 12})", 30, {10, 20, 30}},
        {"broken", 30, {10, 20, 30}},
    };
    for (const Case& c : cases)
    {
        settings->defaultSettingsParameters = {{RemoteParameters::LevelDefinition_WorldBasics_1, c.json}};
        // A new definition for each case, so nothing read from the previous configuration can
        // carry over.
        LevelDefinition level;
        level.useRemoteConfig = true;
        level.remoteParameter = RemoteParameters::LevelDefinition_WorldBasics_1;
        EXPECT_EQ(level.RoomCount(), c.rooms) << c.json;
        EXPECT_EQ(level.StarThresholds(), c.stars) << c.json;
    }
    // The settings object is reached through a static call, so the last case's text would
    // otherwise stay in it after the loop.
    settings->defaultSettingsParameters.clear();
}
