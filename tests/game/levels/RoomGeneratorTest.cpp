/*
 * Plays whole levels without a screen and checks which room sequences the generator picks. The
 * tests load a level from the test content into a GameManager under a fixed seed, ask for rooms
 * until none is left, and compare the sequence ids, rules or logged messages. Since drawing is
 * random, some tests fix one seed and others gather results over many seeds to check both what
 * must occur and what must not. A LevelsContent object is created first in every test, before any
 * level is looked up.
 */
#include "tests/game/levels/LevelsFixture.h"

#include "engine/core/Log.h"
#include "game/play/GameManager.h"

#include <algorithm>
#include <set>

using Brindell::Zintar2::Game::GameManager;
using ZtTest::LevelsContent;

namespace
{
// The rule is kept as the token numbers joined by commas, which makes two rooms easy to compare.
// The commas matter: without them the tokens 1, 2 and the token 12 would give the same text.
struct PlayedRoom
{
    std::string sequenceId;
    std::string rule;
    float time;
};

// Plays the level as play does and records each room's sequence and time.
std::vector<PlayedRoom> Play(const std::string& _level, int _seed, GameManager* _manager = nullptr)
{
    // The local manager serves callers that need just the list of rooms. A caller that wants to
    // look at the manager after the run passes its own.
    GameManager local;
    GameManager& manager = _manager != nullptr ? *_manager : local;
    // The seed is set before the level definition is handed over, so it is in place when the level
    // is set up.
    manager.overridingSeed = _seed;
    manager.UpdateLevelDefinition(LevelsContent::Level(_level));
    std::vector<PlayedRoom> rooms;
    // The limit of 1000 recorded rooms stops a level that would never end from hanging the test
    // run. A room is generated before the size is checked, so the current sequence and play time
    // belong to the room just made.
    while (manager.TryGenerateRoom() && rooms.size() < 1000)
    {
        std::string rule;
        for (const auto token : manager.CurrentRoomDescription()->Rule().Tokens())
            rule += std::to_string(static_cast<int>(token)) + ",";
        rooms.push_back({manager.RoomGenerator()->CurrentSequenceId(), rule, manager.playTime});
    }
    return rooms;
}

std::vector<std::string> SequenceIds(const std::vector<PlayedRoom>& _rooms)
{
    std::vector<std::string> ids;
    for (const PlayedRoom& room : _rooms)
        ids.push_back(room.sequenceId);
    return ids;
}
} // namespace

// Two runs with seed 11 must match room by room in sequence and rule. For seed 12 a single
// differing room is enough, since separate runs may well agree in places.
TEST(RoomGenerator, OneSeedGivesTheSameRunAndAnotherSeedAnother)
{
    const LevelsContent content;
    const auto first = Play("golden", 11);
    const auto again = Play("golden", 11);
    const auto other = Play("golden", 12);
    ASSERT_EQ(first.size(), 24u);
    ASSERT_EQ(again.size(), first.size());
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(first[i].sequenceId, again[i].sequenceId) << i;
        EXPECT_EQ(first[i].rule, again[i].rule) << i;
        differs = differs || first[i].sequenceId != other[i].sequenceId || first[i].rule != other[i].rule;
    }
    EXPECT_TRUE(differs);
}

// The start part fills five rooms: "triple" is one sequence of three rooms and so gives its id
// three times, followed by "up" and "left". The other five rooms all come from the mix, which
// shows that no start sequence is played again.
TEST(RoomGenerator, StartSequencesPlayFirstInOrderAndOnce)
{
    const LevelsContent content;
    for (int seed : {1, 2, 3})
    {
        const std::vector<std::string> ids = SequenceIds(Play("starts", seed));
        ASSERT_EQ(ids.size(), 10u);
        EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 5),
                  (std::vector<std::string>{"triple", "triple", "triple", "up", "left"}));
        EXPECT_EQ(std::count(ids.begin() + 5, ids.end(), "not_up"), 5);
    }
}

// Four rooms can be filled as 3 + 1, 1 + 3 or 1 + 1 + 1 + 1, and over 60 seeds each of these must
// turn up. A run of "up", "up", "triple", "triple" would mean a triple cut short by the end of the
// level.
TEST(RoomGenerator, SequencesLongerThanTheRemainingRoomsAreNeverDrawn)
{
    const LevelsContent content;
    // Four rooms from sequences of 3 and 1 rooms: every run fills exactly four rooms, with the triple
    // drawn only while three rooms remain.
    std::set<std::vector<std::string>> runs;
    for (int seed = 0; seed < 60; ++seed)
    {
        GameManager manager;
        const std::vector<std::string> ids = SequenceIds(Play("fit", seed, &manager));
        ASSERT_EQ(ids.size(), 4u) << seed;
        EXPECT_EQ(manager.remainingRoomCountModifier->RemainingRoomCount(), 0) << seed;
        runs.insert(ids);
    }
    EXPECT_TRUE(runs.contains({"triple", "triple", "triple", "up"}));
    EXPECT_TRUE(runs.contains({"up", "triple", "triple", "triple"}));
    EXPECT_TRUE(runs.contains({"up", "up", "up", "up"}));
    EXPECT_FALSE(runs.contains({"up", "up", "triple", "triple"}));
}

TEST(RoomGenerator, TheEndOfTheLevelComesAfterTheLastRoom)
{
    const LevelsContent content;
    GameManager manager;
    manager.overridingSeed = 3;
    manager.UpdateLevelDefinition(LevelsContent::Level("starts"));
    auto& generator = *manager.RoomGenerator();
    for (int room = 0; room < 9; ++room)
        ASSERT_TRUE(manager.TryGenerateRoom());
    // CurrentRoom counts from zero, so after nine rooms it is 8.
    EXPECT_EQ(generator.CurrentRoom(), 8);
    ASSERT_TRUE(manager.TryGenerateRoom());
    EXPECT_EQ(generator.CurrentRoom(), 9);
    // This call is more than a query: once the last room has been reached it moves CurrentRoom
    // from 9 to 10. The checks around it depend on this order.
    EXPECT_TRUE(generator.HasReachEndOfLevel());
    EXPECT_EQ(generator.CurrentRoom(), 10);
    EXPECT_EQ(generator.NextRoomDescription(), nullptr);
}

// A level with faulty content must end by itself and say why. The expected texts are fragments of
// the log, and for the first three levels they include the level's id, so that the message can be
// traced to its level.
TEST(RoomGenerator, BrokenLevelsEndOrSkipTheEntryWithoutLooping)
{
    const LevelsContent content;
    struct Case
    {
        std::string level;
        std::size_t rooms;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"no_rooms", 0, {"the level has no room count (0)", "#no_rooms"}},
        {"mix_zero", 0, {"no sequence with a weight fits in the 5 remaining rooms", "#mix_zero"}},
        {"mix_empty", 0, {"no sequence with a weight fits", "#mix_empty"}},
        // The broken start sequences are skipped for "left", then the mix plays "up" only: the broken
        // provider never fits and the unknown id is left out of the mix.
        {"bad_content",
         6,
         {"unknown sequence provider Directions.Nowhere", "SequenceDefinition: no sequence provider",
          "sequence ghost is not in _sequences"}},
    };
    for (const Case& c : cases)
    {
        // The capture is created before the level is played, and anew for each level, so a message
        // is matched against the level that caused it.
        Engine::LogCapture log;
        const auto rooms = Play(c.level, 5);
        EXPECT_EQ(rooms.size(), c.rooms) << c.level;
        for (const std::string& fragment : c.logged)
            EXPECT_TRUE(log.Contains(fragment)) << c.level << ": " << fragment;
        if (c.level == "bad_content")
        {
            EXPECT_EQ(SequenceIds(rooms), (std::vector<std::string>{"left", "up", "up", "up", "up", "up"}));
        }
    }
}

TEST(RoomGenerator, NoMoreThanThreeDrawnImpossibleOpeningsAndNoTwoBareNothingsInARow)
{
    const LevelsContent content;
    struct Case
    {
        std::string level;
        std::string sequence;
        int longestAllowedRun;
    };
    const std::vector<Case> cases = {{"impossible_streak", "impossible", 3}, {"nothing_pair", "nothing", 1}};
    for (const Case& c : cases)
    {
        int longest = 0;
        for (int seed = 0; seed < 20; ++seed)
        {
            int run = 0;
            for (const PlayedRoom& room : Play(c.level, seed))
            {
                // The counter grows while the watched sequence repeats and drops to zero on any
                // other one. For example, impossible, impossible, up, impossible gives 1, 2, 0, 1,
                // and the longest run is 2. It also restarts with each seed, so runs are not
                // joined across levels.
                run = room.sequenceId == c.sequence ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        // The mixes are nine parts in ten of that sequence, so the limit is reached.
        EXPECT_EQ(longest, c.longestAllowedRun) << c.level;
    }
}

// This mix holds nothing that the limit on impossible openings would accept, so redrawing alone
// could go on forever. After 1000 draws the last one is played anyway, and the level still gets
// its six rooms.
TEST(RoomGenerator, AMixThatOnlyOpensImpossiblyStillEndsItsLevel)
{
    const LevelsContent content;
    Engine::LogCapture log;
    const auto rooms = Play("only_impossible", 2);
    EXPECT_EQ(rooms.size(), 6u);
    EXPECT_TRUE(log.Contains("no acceptable sequence after 1000 draws, the last one drawn plays"));
    EXPECT_TRUE(log.Contains("#only_impossible"));
}
