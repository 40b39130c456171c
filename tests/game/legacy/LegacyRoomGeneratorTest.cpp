// The legacy generator: budgets per level, the draw rules, the end of the campaign and rewinding.
#include "LegacyFixture.h"

#include "engine/core/Log.h"
#include "game/legacy/GameRoomGenerator.h"

#include <gtest/gtest.h>

using namespace LegacyFixture;

namespace
{
// Drives the generator over small tables and checks budgets, draw rules, level changes, endings
// and rewinding. A test builds a generator, calls Reset with a seed, world and level, then fetches
// rooms one by one, directly or through Play. The room words are chosen so that the pool or kind
// of a room can be read off its rule. Play keeps null results too, so its list has the length
// asked for and an index in it is the number of the fetch.
std::vector<std::shared_ptr<const RoomDescription>> Play(GameRoomGenerator& _generator, int _count)
{
    std::vector<std::shared_ptr<const RoomDescription>> rooms;
    for (int index = 0; index < _count; ++index)
        rooms.push_back(_generator.NextRoomDescription());
    return rooms;
}
} // namespace

TEST(LegacyRoomBudget, SharesTheLevelOverThePoolsPlayedSoFar)
{
    struct Case
    {
        LevelType type;
        std::vector<std::vector<LevelShape>> shape;
        int world;
        int level;
        // One number per pool in table order, up to the level being played. They add up to the
        // level's rooms less one, because the opening room is not drawn from a budget: 30 rooms
        // give 29.
        std::vector<int> budgets;
    };
    // In the second case 29 * 1 / 5 is cut to 5 twice and 29 * 3 / 5 to 17, which makes 27; the 2
    // left over turn the own pool's 17 into 19.
    const std::vector<Case> cases = {
        {LevelType::story, StoryShape(), 0, 0, {29}},
        // Weights 1, 1 and 3 over 29 rooms; the rounding shortfall goes to the level's own pool.
        {LevelType::story, StoryShape(), 1, 1, {5, 5, 19}},
        // Levels above the current level's number share nothing.
        {LevelType::story, StoryShape(), 2, 0, {12, 12, 0, 0, 5}},
        // Levels from the fourth on weigh nothing in the endless run.
        {LevelType::endless, EndlessShape(), 0, 5, {4, 12, 11, 0, 0, 2}},
    };
    for (const Case& c : cases)
    {
        GameRoomGenerator generator(c.type,
                                    TableOf(c.shape, [](int, int) { return OneRoomOf(Token::down); }));
        // The budgets are set by Reset itself, so they can be read before a room is fetched.
        generator.Reset(7, c.world, c.level);
        EXPECT_EQ(generator.RoomByPool(), c.budgets) << "world " << c.world << " level " << c.level;
    }
}

TEST(LegacyRoomGenerator, PlaysEveryRoomOfTheLevelThenTheNextLevel)
{
    // Pools tell their level by the word of their drawn rooms.
    const auto word = [](int _world, int _level)
    {
        // The index wraps after seven words, so world 2 level 1 gives 7 % 7 = 0 and shares `down`
        // with world 0.
        static const Token words[] = {Token::down, Token::left,  Token::right, Token::red,
                                      Token::blue, Token::green, Token::yellow};
        return OneRoomOf(words[(_world * 3 + _level) % 7]);
    };
    for (int seed = 0; seed < 20; ++seed)
    {
        GameRoomGenerator generator(LevelType::story, TableOf(StoryShape(), word));
        generator.Reset(seed, 1, 2);
        for (int room = 0; room < 30; ++room)
        {
            ASSERT_NE(generator.NextRoomDescription(), nullptr) << "seed " << seed << " room " << room;
            EXPECT_EQ(generator.CurrentLevel(), 2);
            // The room number counts from 0 and names the room just handed out, not the next one.
            EXPECT_EQ(generator.CurrentRoom(), room);
        }
        // Every budget is spent exactly once the level's rooms are out.
        for (int budget : generator.RoomByPool())
            EXPECT_EQ(budget, 0) << "seed " << seed;
        // World 1 has three levels and level 2 is its last, so the 31st fetch moves on to the next
        // world and starts again at level 0.
        ASSERT_NE(generator.NextRoomDescription(), nullptr);
        EXPECT_EQ(generator.CurrentWorld(), 2);
        EXPECT_EQ(generator.CurrentLevel(), 0);
        EXPECT_FALSE(generator.HasFailed());
    }
}

TEST(LegacyRoomGenerator, SameSeedAndLevelGiveTheSameRooms)
{
    const auto mixed = [](int, int)
    {
        // Three different words give the draws something to differ in; with one word per pool the
        // two generators would agree whatever they drew.
        return std::vector<std::shared_ptr<RoomDescription>>{LegacyPools::SingleWordRoom(Token::down),
                                                             LegacyPools::SingleWordRoom(Token::left),
                                                             LegacyPools::SingleWordRoom(Token::right)};
    };
    // The generators share no table or randomizer, so equal rooms can come only from the equal
    // arguments to Reset.
    GameRoomGenerator first(LevelType::story, TableOf(StoryShape(), mixed));
    GameRoomGenerator second(LevelType::story, TableOf(StoryShape(), mixed));
    first.Reset(42, 2, 1);
    second.Reset(42, 2, 1);
    for (int room = 0; room < 30; ++room)
        EXPECT_EQ(first.NextRoomDescription()->Rule().Tokens(), second.NextRoomDescription()->Rule().Tokens())
            << "room " << room;
}

// The maker's sum equals the pool's index from world 1 on: world 1 level 2 gives 3 and says
// `down`. World 0 gives -2, which still falls in the `up` group.
TEST(LegacyRoomGenerator, ThreeDrawsInARowFromOneWorldGroupAtMostWhileAnotherHasRoomsLeft)
{
    // Story world 2 level 0: pools 0 to 2 form one group and say `up`, pools 3 and 4 the next and say
    // `down`; only pool 4 has a budget in that group, five rooms.
    const auto byGroup = [](int _world, int _level)
    { return OneRoomOf(_world * 3 + _level - 2 >= 3 ? Token::down : Token::up); };
    for (int seed = 0; seed < 100; ++seed)
    {
        GameRoomGenerator generator(LevelType::story, TableOf(StoryShape(), byGroup));
        generator.Reset(seed, 2, 0);
        const auto rooms = Play(generator, 30);
        int downsSoFar = 0;
        int upsInARow = 0;
        // Starts at 1 because room 0 is the pool's fixed opening, which says `up` without being
        // drawn and would lengthen the first run.
        for (std::size_t index = 1; index < rooms.size(); ++index)
        {
            ASSERT_NE(rooms[index], nullptr);
            const bool isDown = rooms[index]->Rule().Tokens().front() == Token::down;
            downsSoFar += isDown ? 1 : 0;
            upsInARow = isDown ? 0 : upsInARow + 1;
            // After the fifth `down` the second group has spent its budget, so the remaining `up`
            // rooms may follow one another without limit.
            if (downsSoFar < 5)
            {
                EXPECT_LE(upsInARow, 3) << "seed " << seed << " room " << index;
            }
        }
        EXPECT_EQ(downsSoFar, 5) << "seed " << seed;
    }
}

TEST(LegacyRoomGenerator, NeverDrawsAFourthImpossibleOpeningInARow)
{
    // A colour word over four plain doors has no answer: an impossible room.
    const auto mostlyImpossible = [](int, int)
    {
        // Three of the four choices are impossible, so long runs would be common if draws were not
        // refused; `down` is the choice that can break a run.
        return std::vector<std::shared_ptr<RoomDescription>>{
            LegacyPools::SingleWordRoom(Token::red), LegacyPools::SingleWordRoom(Token::blue),
            LegacyPools::SingleWordRoom(Token::green), LegacyPools::SingleWordRoom(Token::down)};
    };
    for (int seed = 0; seed < 100; ++seed)
    {
        GameRoomGenerator generator(LevelType::story, TableOf({{{30, 1.0f}}}, mostlyImpossible));
        generator.Reset(seed, 0, 0);
        int impossibleInARow = 0;
        for (const auto& room : Play(generator, 30))
        {
            ASSERT_NE(room, nullptr) << "seed " << seed;
            impossibleInARow = room->IsImpossible() ? impossibleInARow + 1 : 0;
            EXPECT_LE(impossibleInARow, 3) << "seed " << seed;
        }
    }
}

TEST(LegacyRoomGenerator, APoolOfOnlyRefusedRoomsEndsTheRunInsteadOfHanging)
{
    const auto onlyImpossible = [](int, int) { return OneRoomOf(Token::red); };
    GameRoomGenerator generator(LevelType::story, TableOf({{{30, 1.0f}}}, onlyImpossible));
    generator.Reset(3, 0, 0);
    // The capture has to be in place before the rooms are played, since the message is logged when
    // the draw fails.
    Engine::LogCapture log;
    const auto rooms = Play(generator, 6);
    // The opening room, three impossible rooms, then no acceptable draw is left.
    for (int index = 0; index < 4; ++index)
        EXPECT_NE(rooms[static_cast<std::size_t>(index)], nullptr);
    EXPECT_EQ(rooms[4], nullptr);
    // A second null shows that the failure lasts and a further fetch does not start the run again.
    EXPECT_EQ(rooms[5], nullptr);
    EXPECT_TRUE(generator.HasFailed());
    EXPECT_TRUE(log.Contains(GameRoomGenerator::UNABLE_TO_DRAW_SEQUENCE));
}

TEST(LegacyRoomGenerator, TheEndOfTheCampaignGivesNoRoomAndStaysThere)
{
    GameRoomGenerator generator(LevelType::story,
                                TableOf({{{3, 1.0f}}}, [](int, int) { return OneRoomOf(Token::down); }));
    generator.Reset(1, 0, 0);
    Engine::LogCapture log;
    const auto rooms = Play(generator, 6);
    EXPECT_NE(rooms[2], nullptr);
    for (std::size_t index = 3; index < rooms.size(); ++index)
        EXPECT_EQ(rooms[index], nullptr);
    // Running out of rooms and failing to draw both give null; HasFailed is what tells them apart.
    EXPECT_FALSE(generator.HasFailed());
    EXPECT_TRUE(log.Errors().empty());
    // A world outside the table counts as having no rooms.
    EXPECT_EQ(generator.RoomCountForLevel(5, 0), 0);
}

TEST(LegacyRoomGenerator, ResetToALevelOutsideTheTableStartsTheCampaign)
{
    // One pair for each way to miss the table: world below and past the end, then level past the
    // end and below.
    for (auto [world, level] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {1, 3}, {0, -2}})
    {
        GameRoomGenerator generator(LevelType::story,
                                    TableOf(StoryShape(), [](int, int) { return OneRoomOf(Token::down); }));
        // A fresh capture per pair, so an error logged for an earlier pair can't satisfy the check
        // for a later one.
        Engine::LogCapture log;
        generator.Reset(1, world, level);
        EXPECT_FALSE(log.Errors().empty());
        ASSERT_NE(generator.NextRoomDescription(), nullptr);
        EXPECT_EQ(generator.CurrentWorld(), 0);
        EXPECT_EQ(generator.CurrentLevel(), 0);
    }
}

TEST(LegacyRoomGenerator, RewindReplaysTheRoomThatShowsTheHiddenRule)
{
    using Brindell::Zintar2::Levels::Generation::RoomRule;
    const auto hidden = [](Token _word)
    {
        return std::make_shared<RoomDescription>(std::make_shared<const RoomRule>(RoomRule{_word}),
                                                 std::nullopt, std::vector<Token>{Token::transparent});
    };
    const auto shown = LegacyPools::SingleWordRoom(Token::left);
    // Captures `shown` by reference and puts that very object into the pool, which lets the test
    // compare pointers after the rewind.
    auto builder = [&](SeededRandomizer& _randomizer)
    {
        SeededRandomizer child = _randomizer.CreateChild(-1);
        auto pool = LegacyPools::NewPool(child);
        pool->AddSequence(
            LegacyPools::Fixed({LegacyPools::SingleWordRoom(Token::up), shown, hidden(Token::left),
                                hidden(Token::left), LegacyPools::SingleWordRoom(Token::down)}));
        // The level's five rooms match the length of the one sequence, so the opening fills the
        // level and nothing has to be drawn.
        return CampaignTable{{LevelDef(5, pool, 1.0f)}};
    };
    GameRoomGenerator generator(LevelType::story, builder);
    generator.Reset(0, 0, 0);
    Play(generator, 4);
    EXPECT_EQ(generator.CurrentRoom(), 3);
    // From room 3 the rewind passes over the hidden rooms 3 and 2 and stops at room 1, whose word
    // can be seen.
    generator.RewindToTheClosestThenRuleRoom();
    EXPECT_EQ(generator.NextRoomDescription(), shown);
    EXPECT_EQ(generator.CurrentRoom(), 1);
}

TEST(LegacyRoomGenerator, RoomTimesAreLongerAtALevelsFirstRoomAndNeverTooShort)
{
    GameRoomGenerator generator(LevelType::story,
                                TableOf(StoryShape(), [](int, int) { return OneRoomOf(Token::down); }));
    generator.Reset(0, 1, 0);
    generator.NextRoomDescription();
    EXPECT_FLOAT_EQ(generator.TimeFromRoom(2.0f), 3.0f);
    // The first room's factor of 1.5 comes before the lower bound: 0.2 becomes 0.3 and is then
    // raised to 0.6. The other order would give 0.9.
    EXPECT_FLOAT_EQ(generator.TimeFromRoom(0.2f), 0.6f);
    generator.NextRoomDescription();
    EXPECT_FLOAT_EQ(generator.TimeFromRoom(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(generator.TimeFromRoom(0.5f), 0.6f);
    // Two of the thirty rooms are out, so 29 includes the current one, and the count stops at the
    // end of the level although more levels follow.
    EXPECT_EQ(generator.RoomCountBeforeEnd(), 29);
}
