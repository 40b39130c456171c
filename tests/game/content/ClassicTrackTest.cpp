/*
 * Checks the shape of the classic track in the shipped content: which concept each world may use,
 * how run lengths and star thresholds grow, and how the time per room rises. Each of these tests
 * first walks the unlocks into one ordered chain of levels and then reads it in blocks of nine,
 * one block a world. The last test needs no content and checks the mapping from provider ids to
 * concepts that the first one relies on.
 */
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "game/content/LevelRun.h"
#include "game/content/ProviderConcepts.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/SequenceDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "tests/game/content/ShippedContentTest.h"

#include <gtest/gtest.h>

#include <map>

using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Content::ProviderConcept;
using Brindell::Zintar2::Content::ProviderConcepts;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::SequenceDefinition;

namespace
{
class ShippedContent : public ShippedContentTest
{
  protected:
    // The classic levels in the order a player meets them: from the level open at start, along the unlocks.
    static std::vector<const LevelDefinition*> UnlockChain()
    {
        const auto* levels =
            GameConfig::GetDatabase<Brindell::Zintar2::Definitions::LevelDatabase>(DatabaseIds::LEVELS);
        // Keyed by game id, since the unlock lists name levels that way and not by their id in the
        // database.
        std::map<std::string, const LevelDefinition*> byGameId;
        const LevelDefinition* current = nullptr;
        for (const auto& [id, level] : *levels)
        {
            if (level->GetTagValue("track") != std::optional<std::string>("ClassicTrack"))
                continue;
            byGameId[level->GameId()] = level;
            // Only a level open at start can begin the chain. Without one the chain stays empty,
            // and the count in the first test fails.
            if (level->unlockedAtStart)
                current = level;
        }
        std::vector<const LevelDefinition*> chain;
        // The size limit ends a walk that goes round in a circle. It lets the chain grow one past
        // the number of levels, so with 108 levels a circle yields 109 and cannot be taken for a
        // complete track.
        while (current != nullptr && chain.size() <= byGameId.size())
        {
            chain.push_back(current);
            // Only the first unlock is followed. An empty list, or a target outside the classic
            // track, ends the chain.
            const auto next = current->unlockedLevelGameIds.empty()
                                  ? byGameId.end()
                                  : byGameId.find(current->unlockedLevelGameIds.front());
            current = next != byGameId.end() ? next->second : nullptr;
        }
        return chain;
    }
};
} // namespace

// Each world teaches one concept; its levels may mix in what earlier worlds taught, never what comes later.
TEST_F(ShippedContent, ClassicWorldsDrawNoProviderOfAConceptTaughtLater)
{
    struct WorldRow
    {
        std::string world;
        ProviderConcept teaches;
    };
    // The rows follow the order in which the worlds are played, because the loop below pairs each
    // one with the next nine levels of the chain.
    const std::vector<WorldRow> curve = {
        {"WorldBasics", ProviderConcept::Directions},
        {"WorldNot", ProviderConcept::Not},
        {"WorldColors", ProviderConcept::Colors},
        {"WorldNothing", ProviderConcept::Nothing},
        {"WorldImpossible", ProviderConcept::Impossible},
        {"WorldInk", ProviderConcept::MisleadingInk},
        {"WorldLogic", ProviderConcept::AndOr},
        {"WorldThen", ProviderConcept::Then},
        {"WorldLiar", ProviderConcept::Lies},
        {"WorldMissing", ProviderConcept::MissingDoors},
        {"WorldAxis", ProviderConcept::AxisWords},
        {"WorldRainbow", ProviderConcept::RainbowDoors},
    };
    const std::vector<const LevelDefinition*> chain = UnlockChain();
    // Twelve worlds of nine make 108. This has to stop the test on failure, since the chain is
    // indexed below without another check.
    ASSERT_EQ(chain.size(), curve.size() * 9)
        << "every classic level is reached from the first one, nine a world";

    std::size_t position = 0;
    for (const WorldRow& row : curve)
    {
        bool drawsItsOwnConcept = false;
        // The position runs on across worlds while level starts again at 0: the fourth level of
        // the third world is chain[2 * 9 + 3], the 22nd in the chain.
        for (int level = 0; level < 9; ++level, ++position)
        {
            const LevelDefinition& definition = *chain[position];
            ASSERT_EQ(definition.GetTagValue("world"), std::optional<std::string>(row.world))
                << definition.Id();
            for (const auto& entry : definition.AllSequences())
            {
                const auto* sequence = GameConfig::GetDefinitionFromId<SequenceDefinition>(
                    DatabaseIds::SEQUENCES, entry.sequenceId);
                ASSERT_NE(sequence, nullptr) << entry.sequenceId;
                for (const std::string& providerId : sequence->providerIds)
                {
                    const auto needed = ProviderConcepts::Of(providerId);
                    ASSERT_TRUE(needed.has_value()) << providerId;
                    // The comparison uses the enum's own order, so the concepts have to be
                    // declared in the order they are taught. In WorldColors, for instance,
                    // Directions, Not and Colors pass, and Nothing fails.
                    EXPECT_LE(*needed, row.teaches) << definition.Id() << " draws " << providerId << " ("
                                                    << ProviderConcepts::Name(*needed) << ")";
                    // Staying below the limit is not enough: a world that used only earlier
                    // concepts would pass the check above, so at least one provider must need
                    // exactly the world's own.
                    drawsItsOwnConcept = drawsItsOwnConcept || *needed == row.teaches;
                }
            }
        }
        EXPECT_TRUE(drawsItsOwnConcept) << row.world << " never draws the concept it teaches";
    }
}

// A world grows longer with shorter levels to breathe in between; the next world starts below where the
// last one ended, yet above where it started.
TEST_F(ShippedContent, ClassicRunsGrowLongerWithBreathersAndStarsRiseWithinEachLevel)
{
    const std::vector<const LevelDefinition*> chain = UnlockChain();
    // Whole blocks of nine keep start + 8 inside the chain.
    ASSERT_EQ(chain.size() % 9, 0u);
    for (std::size_t start = 0; start < chain.size(); start += 9)
    {
        int breathers = 0;
        // Counts the levels shorter than the one just before them. Room counts of 10, 12, 11 and
        // 14 would give one breather.
        for (std::size_t index = start + 1; index < start + 9; ++index)
            breathers += chain[index]->RoomCount() < chain[index - 1]->RoomCount() ? 1 : 0;
        EXPECT_GT(breathers, 0) << chain[start]->Id();
        EXPECT_GT(chain[start + 8]->RoomCount(), chain[start]->RoomCount()) << chain[start]->Id();
        // The first world has nothing to compare with. After it, start - 1 is the previous world's
        // last level and start - 9 its first: if that world went from 10 rooms to 20, this one has
        // to open with 11 to 19.
        if (start > 0)
        {
            EXPECT_LT(chain[start]->RoomCount(), chain[start - 1]->RoomCount()) << chain[start]->Id();
            EXPECT_GT(chain[start]->RoomCount(), chain[start - 9]->RoomCount()) << chain[start]->Id();
        }
    }
    for (const LevelDefinition* level : chain)
    {
        const std::vector<int> stars = level->StarThresholds();
        ASSERT_EQ(stars.size(), 3u) << level->Id();
        // The thresholds must rise strictly, but the third may equal the number of rooms, so that
        // the last star can ask for the full run and never for more.
        EXPECT_TRUE(stars[0] < stars[1] && stars[1] < stars[2] && stars[2] <= level->RoomCount())
            << level->Id();
    }
    EXPECT_GT(chain.back()->RoomCount(), 2 * chain.front()->RoomCount());
}

// Later worlds' rules are longer to read, so their rooms give more time: the mean room time of a world's
// runs never falls below the first world's and ends well above it.
TEST_F(ShippedContent, RoomTimesRiseAlongTheClassicTrack)
{
    const std::vector<const LevelDefinition*> chain = UnlockChain();
    ASSERT_EQ(chain.size() % 9, 0u);
    std::vector<float> worldMeans;
    for (std::size_t start = 0; start < chain.size(); start += 9)
    {
        float total = 0.0f;
        for (std::size_t index = start; index < start + 9; ++index)
            total += Brindell::Zintar2::Content::LevelRun::Play(*chain[index], 0, 200).meanRoomTime;
        // Each level counts the same in its world's mean, however many rooms it has.
        worldMeans.push_back(total / 9.0f);
    }
    // Worlds are compared with the first one and not with their neighbour, so a dip in the middle
    // of the track is allowed.
    for (std::size_t world = 1; world < worldMeans.size(); ++world)
        EXPECT_GE(worldMeans[world], worldMeans.front()) << "world " << world;
    // If the first world's mean were 4.0, the last would have to be above 4.6.
    EXPECT_GT(worldMeans.back(), worldMeans.front() * 1.15f);
    // Taking the worlds in pairs, the last two against the second and third, keeps the rise from
    // resting on the final world alone.
    EXPECT_GT(worldMeans[worldMeans.size() - 1] + worldMeans[worldMeans.size() - 2],
              worldMeans[1] + worldMeans[2]);
}

TEST(ProviderConcepts, AProviderNeedsTheLatestConceptItsRoomsShow)
{
    // The group in an id does not settle its concept: Directions.NotNotLeft already needs Not, and
    // Then.Level0Sequence3 needs MissingDoors while its neighbour Level0Sequence2 needs only Then.
    const std::vector<std::pair<std::string, ProviderConcept>> cases = {
        {"Directions.Up", ProviderConcept::Directions},
        {"Directions.NotNotLeft", ProviderConcept::Not},
        {"Directions.CpxDirDirNotDir", ProviderConcept::Not},
        {"Colors.NotColor", ProviderConcept::Colors},
        {"Nothing.Nothing_", ProviderConcept::Nothing},
        {"Impossible.Level2Sequence2", ProviderConcept::Impossible},
        {"ColorTokens.Level0Sequence1", ProviderConcept::MisleadingInk},
        {"Logic.Level1Sequence1", ProviderConcept::AndOr},
        {"Then.Level0Sequence2", ProviderConcept::Then},
        {"Then.Level0Sequence3", ProviderConcept::MissingDoors},
        {"Liar.Level1Sequence3", ProviderConcept::Lies},
        {"Geometrist.EasySequence4", ProviderConcept::AxisWords},
        {"Rainbow.EasySequence3", ProviderConcept::RainbowDoors},
        {"OmniRule.OmniExtra5_1", ProviderConcept::OneRule},
    };
    for (const auto& [providerId, expected] : cases)
        EXPECT_EQ(ProviderConcepts::Of(providerId), std::optional<ProviderConcept>(expected)) << providerId;
    // An unknown id gives no concept at all instead of falling back to the easiest, which is how
    // the world test can notice a provider nobody classified.
    EXPECT_EQ(ProviderConcepts::Of("Directions.Nowhere"), std::nullopt);
    // Goes from number to name and back for each value below COUNT. Two concepts sharing a name
    // would fail here, as the name could lead back to only one of them.
    for (int index = 0; index < ProviderConcepts::COUNT; ++index)
    {
        const auto taught = static_cast<ProviderConcept>(index);
        EXPECT_EQ(ProviderConcepts::FromName(ProviderConcepts::Name(taught)),
                  std::optional<ProviderConcept>(taught));
    }
}
