// The story's real pools: every level plays its rooms for many seeds, and the negation and waiting
// pools build what their levels teach.
#include "LegacyFixture.h"

#include "game/legacy/LevelDefinition.h"
#include "game/legacy/WorldNot.h"
#include "game/legacy/WorldNothing.h"
#include "game/levels/TokenExtensions.h"

#include <gtest/gtest.h>
#include <set>

using namespace LegacyFixture;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{

// The list is a function-local static, built on the first call and then shared by reference. The
// name beside each builder is there for failure messages.
const std::vector<std::pair<const char*, PoolBuilder>>& NegationAndWaitingPools()
{
    static const std::vector<std::pair<const char*, PoolBuilder>> pools = {
        {"not 0", &WorldNot::level0},         {"not 1", &WorldNot::level1},
        {"not 2", &WorldNot::level2},         {"nothing 0", &WorldNothing::level0},
        {"nothing 1", &WorldNothing::level1}, {"nothing 2", &WorldNothing::level2},
    };
    return pools;
}

// Reads the words of one room. The room is built from a fixed seed, so differences between two
// results come from the sequences and not from this helper.
std::vector<Token>
Words(const std::shared_ptr<Brindell::Zintar2::Levels::Generation::RoomSequence>& _sequence, int _room)
{
    return (*_sequence)[_room]->GetRoom(SeededRandomizer(0))->Rule().Tokens();
}
} // namespace

// Plays each level from a fresh generator for seeds 0 to 99 and checks every room as it comes. The
// level list is taken from the campaign tables, and the expected totals stop the loops from
// passing on a shortened table.
TEST(LegacyCampaign, EveryStoryAndEndlessLevelPlaysAllItsRoomsForEverySeedWithNothingLogged)
{
    struct Case
    {
        LevelType type;
        std::size_t worlds;
        std::size_t levels;
    };
    // The story has one level in its first world and three in each of the nine others, 1 + 9 * 3 =
    // 28. The endless run is a single world of 10 levels.
    for (const Case& c : std::vector<Case>{{LevelType::story, 10, 28}, {LevelType::endless, 1, 10}})
    {
        // This generator only supplies the shape of the campaign. The rooms are played by others
        // created per seed.
        const GameRoomGenerator tables(c.type);
        const CampaignTable& table = tables.Table();
        ASSERT_EQ(table.size(), c.worlds);
        std::size_t levelCount = 0;
        for (const auto& world : table)
            levelCount += world.size();
        ASSERT_EQ(levelCount, c.levels);

        // One capture serves the whole campaign but is checked after every level, so a failure
        // names the first level that logged something.
        Engine::LogCapture log;
        for (int world = 0; world < static_cast<int>(table.size()); ++world)
            for (int level = 0; level < static_cast<int>(table[static_cast<std::size_t>(world)].size());
                 ++level)
            {
                const int roomCount =
                    table[static_cast<std::size_t>(world)][static_cast<std::size_t>(level)].roomCount;
                for (int seed = 0; seed < 100; ++seed)
                {
                    GameRoomGenerator generator(c.type);
                    // Reset chooses the seed, world and level, so it has to come before the first
                    // room is asked for.
                    generator.Reset(seed, world, level);
                    // Starts as null for each seed, because the ban on two waiting rooms in a row
                    // applies within one run.
                    std::shared_ptr<const RoomDescription> previous;
                    for (int room = 0; room < roomCount; ++room)
                    {
                        const auto description = generator.NextRoomDescription();
                        ASSERT_NE(description, nullptr)
                            << world << "/" << level << " seed " << seed << " room " << room;
                        EXPECT_FALSE(description->GetSolutionDirections().empty());
                        // Room 0 has no predecessor, so the null test comes first and skips the
                        // comparison there.
                        EXPECT_FALSE(previous != nullptr && previous->IsNothingRule() &&
                                     description->IsNothingRule())
                            << world << "/" << level << " seed " << seed << " room " << room;
                        previous = description;
                    }
                    // Playing every room must leave the generator on the level it was reset to.
                    // Moving on to the next level is not a side effect of the last room.
                    EXPECT_EQ(generator.CurrentWorld(), world);
                    EXPECT_EQ(generator.CurrentLevel(), level);
                    EXPECT_FALSE(generator.HasFailed());
                }
                // The streamed part is evaluated only when the check fails, so front() is not
                // reached on an empty list.
                EXPECT_TRUE(log.Errors().empty()) << world << "/" << level << ": " << log.Errors().front();
                EXPECT_TRUE(log.Warnings().empty())
                    << world << "/" << level << ": " << log.Warnings().front();
            }
    }
}

TEST(LegacyStory, NegationAndWaitingPoolsBuildTheirDeclaredRoomsFromOneDraw)
{
    for (const auto& [name, builder] : NegationAndWaitingPools())
    {
        SeededRandomizer randomizer(3);
        auto pool = builder(randomizer);
        // A builder takes one draw however many sequences it adds. Adding a sequence to one level
        // thus leaves the generator state of whatever is built after it unchanged.
        EXPECT_EQ(randomizer.GenerationCount(), 1) << name;
        for (std::size_t entry = 0; entry < pool->Sequences().size(); ++entry)
            for (int seed = 0; seed < 50; ++seed)
            {
                // An entry states its length before anything is generated, and the generated
                // sequence has to keep to it for every seed.
                const auto sequence = pool->Sequences()[entry]->GenerateRoomSequence(SeededRandomizer(seed));
                ASSERT_EQ(sequence->Length(), pool->Sequences()[entry]->Length())
                    << name << " entry " << entry;
                // The same generator state gives the same rooms.
                const auto again = pool->Sequences()[entry]->GenerateRoomSequence(SeededRandomizer(seed));
                for (int room = 0; room < sequence->Length(); ++room)
                    EXPECT_EQ(Words(sequence, room), Words(again, room)) << name << " entry " << entry;
            }
    }
}

// The opening is fixed, while the entry at index 3 picks a direction d by seed and builds on it.
// With d = up its rooms read up, up, not down, so the last one is again answered by going up.
TEST(LegacyStory, NegationDrillsCheckTheOppositeOfTheDrawnDirection)
{
    SeededRandomizer randomizer(1);
    auto pool = WorldNot::level0(randomizer);
    EXPECT_EQ(Words(pool->First(), 0), (std::vector<Token>{Token::not_, Token::up}));
    std::set<Token> drawn;
    for (int seed = 0; seed < 100; ++seed)
    {
        const auto sequence = pool->Sequences()[3]->GenerateRoomSequence(SeededRandomizer(seed));
        const Token d = Words(sequence, 0)[0];
        drawn.insert(d);
        EXPECT_EQ(Words(sequence, 1), std::vector<Token>{d});
        EXPECT_EQ(Words(sequence, 2),
                  (std::vector<Token>{Token::not_, TokenExtensions::ExGetOppositeDirection(d)}));
    }
    // All four directions must turn up within the 100 seeds, so a drill stuck on one direction
    // fails here.
    EXPECT_EQ(drawn.size(), 4u);
}

TEST(LegacyStory, TheLongWaitingDrillIsOfferedOnlyWhenItsFiveRoomsFit)
{
    struct Case
    {
        int budget;
        std::set<int> lengths;
    };
    // Budgets 4 and 5 are the edge: five rooms fit a budget of exactly 5 but not one of 4. Budget
    // 30 shows that no other length is in the pool.
    for (const Case& c : std::vector<Case>{{2, {1}}, {4, {1}}, {5, {1, 5}}, {30, {1, 5}}})
    {
        SeededRandomizer randomizer(8);
        auto pool = WorldNothing::level0(randomizer);
        std::set<int> lengths;
        // Each draw gets the same full budget, as nothing is subtracted between draws. The set
        // then holds every length seen.
        for (int draw = 0; draw < 200; ++draw)
            lengths.insert(pool->DrawSequence(c.budget)->Length());
        EXPECT_EQ(lengths, c.lengths) << "budget " << c.budget;
    }
}
