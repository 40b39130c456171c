// The daily track's levels as players meet them: a year of dates, each generating a daily and a weekly
// level that must be playable whatever the date draws.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/core/Log.h"
#include "game/content/LevelRun.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"
#include "game/levels/modifiers/SurvivalModifier.h"
#include "tests/game/content/ShippedContentTest.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::LevelRecurrence;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;
using Brindell::Zintar2::Definitions::WorldDefinition;
using Brindell::Zintar2::Levels::Modifiers::AsFarAsPossibleModifier;
using Brindell::Zintar2::Levels::Modifiers::SurvivalModifier;

// An id the database lacks gives -1, so a missing upper world fails the range check below for an
// index of zero or more.
int WorldOrder(const std::string& _worldId)
{
    const auto* world = GameConfig::GetDefinitionFromId<WorldDefinition>(DatabaseIds::WORLDS, _worldId);
    return world != nullptr ? world->orderInTrack : -1;
}
} // namespace

// Walks 365 dates and, for both authored levels, generates the date's copy, checks its shape and
// then plays it. Messages carry the generated id and the date, so a failure names the draw that
// caused it.
TEST_F(ShippedContentTest, EveryDateOfAYearGeneratesPlayableDailyAndWeeklyLevels)
{
    std::vector<const RecurrentLevelDefinition*> authored;
    for (const auto& [id, level] :
         *GameConfig::GetDatabase<Brindell::Zintar2::Definitions::LevelDatabase>(DatabaseIds::LEVELS))
        if (const auto* recurrent = dynamic_cast<const RecurrentLevelDefinition*>(level))
            authored.push_back(recurrent);
    // The loops below check only what was collected here, and the counts at the end name exactly
    // two levels.
    ASSERT_EQ(authored.size(), 2u);

    // Keyed by the authored id, not the dated one, so the set keeps one entry for each distinct
    // difficulty of a level however many dates drew it.
    std::set<std::pair<std::string, int>> difficultiesSeen;
    const Engine::DateTime first{2026, 1, 1};
    // Day 364 is 31 December, as 2026 has no leap day.
    for (int day = 0; day < 365; ++day)
    {
        const Engine::DateTime date = first.AddDays(day);
        for (const RecurrentLevelDefinition* level : authored)
        {
            // A fresh capture for each level and date, opened before generation, so the check at
            // the end covers errors from both generating and playing this one level.
            Engine::LogCapture log;
            const auto generated = level->InstantiateForDate(date);
            const std::string where = generated->GameId() + " on " + date.ToString();

            if (level->Recurrence() == LevelRecurrence::weekly)
            {
                // Day 1 is Monday: a weekly level is dated back to the start of its week. 1
                // January 2026 is a Thursday, so its weekly level is dated 29 December 2025.
                EXPECT_EQ(generated->GenerationDate()->DayOfWeek(), 1) << where;
            }
            difficultiesSeen.insert({level->Id(), static_cast<int>(generated->difficulty)});

            // Every day is a run as far as the clock allows through one borrowed classic world: survival's
            // 120 or 150 rooms against a timer that speeds up to 0.75 s are beyond a person's third star.
            EXPECT_FALSE(generated->HasModifier<SurvivalModifier>()) << where;
            EXPECT_TRUE(generated->HasModifier<AsFarAsPossibleModifier>()) << where;
            // Both bounds are inclusive, and the drawn index is measured on the same scale as the
            // worlds' order in their track.
            EXPECT_GE(generated->PickedWorldIndex(), WorldOrder(level->minIncludedWorldId)) << where;
            EXPECT_LE(generated->PickedWorldIndex(), WorldOrder(level->maxIncludedWorldId)) << where;
            ASSERT_EQ(generated->LevelSequences().size(), 1u) << where;
            const std::vector<int> stars = generated->StarThresholds();
            // This must stop the test on a wrong count, because back() on an empty vector is
            // undefined.
            ASSERT_EQ(stars.size(), 3u) << where;
            EXPECT_LE(stars.back(), generated->RoomCount()) << where << ": the best star can be reached";

            // A weekly level comes round on up to seven dates of its week, and each of them plays
            // it with a different day number.
            const auto run = Brindell::Zintar2::Content::LevelRun::Play(*generated, day, 300);
            EXPECT_EQ(run.rooms, 300) << where << ": the run ended early";
            // The message is built only when the check fails, so front() is reached only with an
            // error in the list.
            EXPECT_TRUE(log.Errors().empty()) << where << ": " << log.Errors().front();
        }
    }
    // Over a year every weighted choice comes up.
    for (const auto& [level, count] : std::vector<std::pair<std::string, int>>{{"Daily1", 3}, {"Weekly1", 2}})
    {
        int seen = 0;
        // Pairs in the set are unique, so this counts difficulties and not days: Daily1 must have
        // met three, Weekly1 two.
        for (const auto& [id, difficulty] : difficultiesSeen)
            seen += id == level ? 1 : 0;
        EXPECT_EQ(seen, count) << level;
    }
}
