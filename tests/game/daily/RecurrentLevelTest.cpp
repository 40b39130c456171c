/*
 * Checks how an authored recurrent level turns a date into a concrete level: its id and seed, its
 * drawn difficulty, modifiers and world, and the rooms it borrows from that world. The tests fetch
 * an authored level from a small fixture track of four worlds, often narrow a copy of it until
 * only one draw is possible, and then look at what InstantiateForDate returns. The later tests
 * cover the date used for actual play, the warning about unfamiliar rules and the limit on
 * repeated twists. Definitions, clock, server time and player state are global, so the fixture
 * puts them all back.
 */
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/levels/DifficultyExtensions.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/profile/PlayerStateManager.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::HardeningLevelData;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;
using Engine::DateTime;

class RecurrentLevels : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        // The content directory must be set before the reset, so that the next lookup loads the
        // fixture's definitions.
        Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "daily");
        GameConfig::Reset();
    }
    void TearDown() override
    {
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
        GameConfig::Reset();
        // Not every test sets the server time, the clock or the player state, but all three
        // outlive a test, so they are cleared here whichever test ran.
        Brindell::Zintar2::App::ServerTimeUpdater::Reset();
        Engine::Clock::OverrideNow(std::nullopt);
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
    }
    static const RecurrentLevelDefinition& Authored(const std::string& _id)
    {
        const auto* level = dynamic_cast<const RecurrentLevelDefinition*>(
            GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, _id));
        // Throws instead of returning null, so a gap in the fixture ends the test with the id in
        // the message.
        if (level == nullptr)
            throw std::runtime_error("fixture recurrent level missing: " + _id);
        return *level;
    }
};

// A daily level takes the server's day; a weekly one goes back to the Monday of that week, even
// across a new year.
TEST_F(RecurrentLevels, DatesGiveTheirIdsAndSeeds)
{
    struct Case
    {
        const char* level;
        DateTime serverDate;
        const char* gameId;
        std::int32_t seed;
    };
    // The daily seed is the date read as a number. The weekly one has a zero added, 20250303
    // giving 202503030, so a daily and a weekly level dated the same Monday draw from different
    // seeds. Both still fit in 32 bits.
    const Case cases[] = {
        {"Daily1", {2025, 3, 3, 23, 30, 0}, "Daily1-20250303", 20250303},
        {"Daily1", {2025, 12, 31, 0, 0, 1}, "Daily1-20251231", 20251231},
        {"Weekly1", {2025, 3, 9, 12, 0, 0}, "Weekly1-20250303", 202503030}, // a Sunday: back to Monday
        {"Weekly1", {2025, 3, 3, 0, 0, 0}, "Weekly1-20250303", 202503030},  // Monday itself
        {"Weekly1", {2025, 3, 5, 8, 0, 0}, "Weekly1-20250303", 202503030},
        {"Weekly1", {2025, 3, 10, 8, 0, 0}, "Weekly1-20250310", 202503100},
        {"Weekly1", {2025, 1, 1, 8, 0, 0}, "Weekly1-20241230", 202412300}, // the week began last year
    };
    for (const Case& c : cases)
    {
        const auto generated = Authored(c.level).InstantiateForDate(c.serverDate);
        EXPECT_EQ(generated->GameId(), c.gameId);
        // The seed is taken from the copy's own generation date, not the server date: for the
        // Sunday 9 March that is Monday 3 March.
        EXPECT_EQ(Authored(c.level).SeedFor(*generated->GenerationDate()), c.seed) << c.gameId;
        // The copy keeps the authored id as its source and for its title, so all dates share one
        // translation.
        EXPECT_EQ(generated->SourceGameId(), std::string(c.level));
        EXPECT_EQ(generated->I18nKey(), "levels.level." + std::string(c.level) + ".title");
        EXPECT_FALSE(generated->IsStaticDefinition());
    }
    // Generating has not renamed the authored level.
    EXPECT_EQ(Authored("Daily1").GameId(), "Daily1");
    EXPECT_EQ(RecurrentLevelDefinition::GenerateIdFromSourceAndGenerationDate("Daily1", {2025, 3, 3}),
              "Daily1-20250303");
}

TEST_F(RecurrentLevels, TheSameDateGivesTheSameLevelAndTheAuthoredOneStaysAsItWas)
{
    const RecurrentLevelDefinition& authored = Authored("Daily1");
    for (int day = 1; day <= 20; ++day)
    {
        const DateTime date{2025, 3, day, 9, 0, 0};
        const auto first = authored.InstantiateForDate(date);
        // An hour later on the same day, 10:00 instead of 09:00: the time of day must not reach
        // the draws.
        const auto second = authored.InstantiateForDate(date.AddSeconds(3600));
        EXPECT_EQ(first->difficulty, second->difficulty);
        EXPECT_EQ(first->modifiers, second->modifiers);
        EXPECT_EQ(first->StarThresholds(), second->StarThresholds());
        EXPECT_EQ(first->PickedWorldIndex(), second->PickedWorldIndex());
        // Must stop on a mismatch, as the loop indexes both lists by the first one's size.
        ASSERT_EQ(first->hardeningLevelData.size(), second->hardeningLevelData.size());
        for (std::size_t i = 0; i < first->hardeningLevelData.size(); ++i)
            EXPECT_EQ(first->hardeningLevelData[i].levelDefinitionId,
                      second->hardeningLevelData[i].levelDefinitionId);
        EXPECT_TRUE(first->overriddenModifierParameters.Keys() ==
                    second->overriddenModifierParameters.Keys());
        // The borrowed content of the authored level is cleared on every copy.
        EXPECT_TRUE(first->startSequences.empty());
        EXPECT_TRUE(first->randomSequences.empty());
        EXPECT_EQ(first->randomSequencesWeight, 0.0f);
    }
    // The authored level is shared by all dates, so what a copy clears or draws must not show up
    // in it.
    EXPECT_EQ(authored.startSequences, std::vector<std::string>{"a_up"});
    EXPECT_TRUE(authored.modifiers.empty());
    EXPECT_FALSE(authored.GenerationDate().has_value());
}

// Pins the star thresholds to the drawn setup. Each case leaves one possible outcome for every
// draw that matters, so the result does not hang on the date.
TEST_F(RecurrentLevels, SetupsGiveTheirThresholdsAndSections)
{
    struct Case
    {
        std::vector<std::string> pool;
        std::int32_t acceleratingInterval; // the only interval the survival setup can draw
        float duration;                    // the only duration the as-far-as-possible setup can draw
        std::vector<int> thresholds;
    };
    // Memory raises the thresholds by half: 20 becomes 30, and survival's 50 becomes 75. The
    // as-far-as-possible ones grow with the duration: 20 rooms at 90 seconds, 30 at 135, 40 at
    // 180. The second and third star are twice and three times the first.
    const Case cases[] = {
        {{}, 20, 90.0f, {20, 40, 60}},
        {{"memory"}, 20, 90.0f, {30, 60, 90}},
        {{"survival"}, 10, 90.0f, {40, 80, 120}},
        {{"survival"}, 20, 90.0f, {50, 100, 150}},
        {{"survival", "memory"}, 10, 90.0f, {60, 120, 180}},
        {{"survival", "memory"}, 20, 90.0f, {75, 150, 225}},
        {{"far"}, 20, 90.0f, {20, 40, 60}},
        {{"far"}, 20, 135.0f, {30, 60, 90}},
        {{"far"}, 20, 180.0f, {40, 80, 120}},
    };
    for (const Case& c : cases)
    {
        // A copy by value, so the changes below stay out of the database and each case starts from
        // the fixture's level.
        RecurrentLevelDefinition authored = Authored("Daily1");
        authored.modifierPools.clear();
        RecurrentLevelDefinition::ModifierPool pool;
        // The only quantity on offer is the size of the pool, so all its modifiers are drawn; for
        // the empty pool that means picking none.
        pool.weightedPickQuantities = {{static_cast<std::int32_t>(c.pool.size()), 1.0f}};
        for (const std::string& id : c.pool)
            pool.modifiers.push_back({id, 1.0f});
        authored.modifierPools.push_back(pool);
        authored.survivalAcceleratingIntervals = {{c.acceleratingInterval, 1.0f}};
        authored.asFarAsPossibleDurations = {{c.duration, 1.0f}};

        const auto generated = authored.InstantiateForDate({2025, 3, 3});
        EXPECT_EQ(generated->StarThresholds(), c.thresholds) << ::testing::PrintToString(c.pool);
        EXPECT_EQ(generated->modifiers.size(), c.pool.size());
    }
}

// The drawn index counts from zero while world names count from one, so index 2 means W3, and the
// sections come from W1 and W2.
TEST_F(RecurrentLevels, SurvivalBorrowsOneSectionPerWorldBeforeThePickedOne)
{
    RecurrentLevelDefinition authored = Authored("Weekly1");
    std::set<int> picked;
    for (int week = 0; week < 30; ++week)
    {
        // Thirty Mondays, from 6 January to 28 July 2025, each giving a week of its own.
        const auto generated = authored.InstantiateForDate(DateTime{2025, 1, 6}.AddDays(7 * week));
        const int k = generated->PickedWorldIndex();
        picked.insert(k);
        ASSERT_GE(k, 2);
        ASSERT_LE(k, 4);
        // One section for each world before the drawn one. Index 4 lies past the fixture's four
        // worlds but still works here, as it borrows from all four.
        ASSERT_EQ(generated->hardeningLevelData.size(), static_cast<std::size_t>(k));
        // Rooms in each section, by position: a draw of 2 uses the first two tens, and only a draw
        // of 4 reaches the section of 20.
        const std::vector<std::int32_t> rooms{10, 10, 10, 20};
        for (int i = 0; i < k; ++i)
        {
            const HardeningLevelData& section = generated->hardeningLevelData[static_cast<std::size_t>(i)];
            const std::string world = std::to_string(i + 1);
            EXPECT_EQ(section.levelDefinitionId, "W" + world + "-5");
            EXPECT_EQ(section.roomCount, rooms[static_cast<std::size_t>(i)]);
        }
    }
    // Both ends of the range and the middle must turn up, which shows that the bounds are
    // inclusive.
    EXPECT_EQ(picked, (std::set<int>{2, 3, 4}));

    // A recurrence without intervals builds no section, and says so.
    authored.recurrence = Brindell::Zintar2::Definitions::LevelRecurrence::monthly;
    Engine::LogCapture log;
    const auto monthly = authored.InstantiateForDate({2025, 3, 3});
    EXPECT_TRUE(monthly->hardeningLevelData.empty());
    EXPECT_TRUE(log.Contains("Hardening intervals for the Survival modifier must exist"));
}

TEST_F(RecurrentLevels, AsFarAsPossibleBorrowsThePickedWorldsMix)
{
    RecurrentLevelDefinition authored = Authored("Daily1");
    // One pool that picks exactly one modifier and holds only "far", so the setup is certain while
    // world and difficulty are still drawn.
    authored.modifierPools = {{{{1, 1.0f}}, {{"far", 1.0f}}}};
    const auto generated = authored.InstantiateForDate({2025, 3, 3});
    const int k = generated->PickedWorldIndex();
    ASSERT_GE(k, 2);
    ASSERT_LE(k, 4);
    if (k == 4)
        return; // no world at that position of the four: logged, the authored mix stays
    ASSERT_EQ(generated->levelSequences.size(), 1u);
    // The drawn difficulty decides which level of the world lends its mix: with index 2 and order
    // n the sequence comes from W3-n.
    const int n = Brindell::Zintar2::Levels::Generation::DifficultyExtensions::ExToLevelOrderInWorld(
        generated->difficulty);
    const std::string world = std::to_string(k + 1);
    const std::string level = std::to_string(n);
    EXPECT_EQ(generated->levelSequences[0].levelId, "W" + world + "-" + level);
    EXPECT_EQ(generated->levelSequencesWeight, 1.0f);
}

// Generation carries on past bad authored data: each problem is logged and the level still comes
// out whole, with no modifiers.
TEST_F(RecurrentLevels, BrokenPoolsAndDifficultiesAreLoggedAndAddNothing)
{
    Engine::LogCapture log;
    const auto generated = Authored("DailyBroken").InstantiateForDate({2025, 3, 3});
    EXPECT_TRUE(generated->modifiers.empty());
    // With no difficulty picked, the level ends up as Hard.
    EXPECT_EQ(generated->difficulty, Brindell::Zintar2::Levels::Generation::Difficulty::Hard);
    EXPECT_TRUE(log.Contains("A difficulty must be picked"));
    EXPECT_TRUE(log.Contains("The modifier pool at index 0 does not provide an adequate pick quantity"));
    EXPECT_TRUE(log.Contains("The modifier pool at index 1 does not provide an adequate pick quantity"));
    // The third pool raises no complaint although it adds no modifier either, so an empty result
    // alone is not an error.
    EXPECT_FALSE(log.Contains("The modifier pool at index 2"));
    // The same thresholds as for a level with no modifiers at all.
    EXPECT_EQ(generated->StarThresholds(), (std::vector<int>{20, 40, 60}));
}

TEST_F(RecurrentLevels, GameplayCopyFollowsTheServerDate)
{
    using Brindell::Zintar2::App::ServerTimeUpdater;
    // No server answer yet: the device's day, 5 March in Tokyo at 00:30 while it is still 4 March in UTC.
    ZtTest::ScopedEnvironment zone("TZ", "Asia/Tokyo");
    // 15:30 UTC is 00:30 the next day in Tokyo, nine hours ahead, so a date taken from UTC would
    // give 20250304 and fail the check below.
    Engine::Clock::OverrideNow(DateTime{2025, 3, 4, 15, 30, 0}.ToUnixSeconds());
    Engine::LogCapture log;
    const auto offline = Authored("Daily1").InstantiateForGameplay();
    EXPECT_EQ(offline->GameId(), "Daily1-20250305");
    // Playing without a server answer is an ordinary case and must not log an error.
    EXPECT_TRUE(log.Errors().empty());
    const auto generated = Authored("Daily1").InstantiateForDate({2025, 3, 5});
    // The gameplay copy is handed out as a general level, so the cast is needed to reach the
    // recurrent members. The pointer is only borrowed: offline owns the level.
    const auto* played = dynamic_cast<const RecurrentLevelDefinition*>(offline.get());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->modifiers, generated->modifiers);
    EXPECT_EQ(played->StarThresholds(), generated->StarThresholds());

    // The server's date wins once it is known.
    ServerTimeUpdater::UpdateTimeFromInternet(true, DateTime{2025, 3, 3, 22, 0, 0});
    // The server's 22:00 on 3 March is already 4 March in Tokyo, yet the id says the 3rd: the
    // server's date is used as it is, not moved into the device's zone.
    EXPECT_EQ(Authored("Daily1").InstantiateForGameplay()->GameId(), "Daily1-20250303");
}

// The warning of new rules waits for the first level of the newest world whose rooms the run plays: for
// survival the world before the drawn one (its last section), for as far as possible the drawn world.
TEST_F(RecurrentLevels, UnknownPatternWarningWaitsForTheNewestBorrowedWorldsFirstLevel)
{
    using namespace Brindell::Zintar2::SaveSystem;
    struct Case
    {
        const char* modifier;
        const char* newestFirstLevel;
        const char* olderFirstLevel;
    };
    // Both cases use drawn index 2. Survival then plays W1 and W2, so W2 is its newest world;
    // "far" plays the drawn world itself, W3.
    for (const Case& c : {Case{"survival", "W2-1", "W1-1"}, Case{"far", "W3-1", "W2-1"}})
    {
        SCOPED_TRACE(c.modifier);
        RecurrentLevelDefinition generated = *Authored("Daily1").InstantiateForDate({2025, 3, 3});
        // Replaces whatever the date drew, so each case has exactly the modifier it names.
        generated.modifiers = {c.modifier};
        PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
        // Index 0 is the first world, where there are no newer rules to warn about, even for a
        // player without progress.
        generated.SetPickedWorldIndex(0);
        EXPECT_FALSE(generated.ShouldDisplayUnknownPatternWarning());
        generated.SetPickedWorldIndex(2);
        EXPECT_TRUE(generated.ShouldDisplayUnknownPatternWarning());
        // Progress in an older world is not enough; the warning goes only with an entry for the
        // newest world's first level. An empty progression entry is sufficient.
        PlayerStateManager::PlayerState()->progressionByLevel[c.olderFirstLevel] = LevelProgression{};
        EXPECT_TRUE(generated.ShouldDisplayUnknownPatternWarning());
        PlayerStateManager::PlayerState()->progressionByLevel[c.newestFirstLevel] = LevelProgression{};
        EXPECT_FALSE(generated.ShouldDisplayUnknownPatternWarning());
        Engine::LogCapture log;
        // An index past the upper limit of 4 is logged and the warning shows, although the player
        // has progress in both worlds used above.
        generated.SetPickedWorldIndex(5);
        EXPECT_TRUE(generated.ShouldDisplayUnknownPatternWarning());
        EXPECT_TRUE(log.Contains("must be lower or equal to 4 (found 5)"));
    }
}

// A day never brings the twists of the two days before it, whatever the draws; pools that can give only
// one set of twists give it every day.
TEST_F(RecurrentLevels, TheSameTwistsComeAtMostTwoGenerationsRunning)
{
    // Follows two years of days and measures runs of equal twists. For the days A, A, B the run
    // length goes 1, 2, 1, which gives one pair and a longest run of 2.
    RecurrentLevelDefinition authored = Authored("Daily1");
    int longest = 0;
    int pairs = 0;
    int running = 0;
    std::vector<std::string> previous;
    for (DateTime day{2025, 1, 1}; day.year < 2027; day = day.AddDays(1))
    {
        const auto generated = authored.InstantiateForDate(day);
        // The first day gets 1 whichever way the comparison with the empty list goes, since the
        // run starts from 0.
        running = RecurrentLevelDefinition::SameTwists(generated->modifiers, previous) ? running + 1 : 1;
        // Counts a run once, when it reaches its second day.
        pairs += running == 2 ? 1 : 0;
        longest = std::max(longest, running);
        previous = generated->modifiers;
    }
    EXPECT_EQ(longest, 2);
    EXPECT_GT(pairs, 0); // two days running stay allowed: the draws are not made to alternate

    // With a single possible outcome the limit has to give way: the five days from 1 to 5 March
    // all bring "far", and generation must still finish.
    authored.modifierPools = {{{{1, 1.0f}}, {{"far", 1.0f}}}};
    Engine::LogCapture log; // the fixture's track ends at the fourth world, which far may draw past
    for (DateTime day{2025, 3, 1}; day.day < 6; day = day.AddDays(1))
        EXPECT_EQ(authored.InstantiateForDate(day)->modifiers, std::vector<std::string>{"far"});
}

} // namespace
