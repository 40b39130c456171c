// Every provider over the seeds 0 to 999: declared lengths, reproducible rooms, one ink entry per word,
// and the answers that each room is written to have.
#include "CatalogueTestSupport.h"

#include "engine/core/Log.h"
#include "game/levels/RoomFromFunctions.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace CatalogueTest;

namespace
{
// Rooms are drawn at random, so a rule that breaks on rare draws shows up only over many seeds.
// The running time of the sweeps grows in step with this number.
constexpr int SEED_COUNT = 1000;

// Copies the views into strings, so that the test parameters own their text.
std::vector<std::string> AllIds()
{
    std::vector<std::string> ids;
    for (std::string_view id : RoomSequenceProviders::Providers())
        ids.emplace_back(id);
    return ids;
}

// The added dot makes the whole class name match: asking for "Color" gives nothing, where a bare
// prefix would pick up both Colors and ColorTokens.
std::vector<std::string> IdsOf(std::string_view _class)
{
    std::vector<std::string> ids;
    for (const std::string& id : AllIds())
        if (id.starts_with(std::string(_class) + "."))
            ids.push_back(id);
    return ids;
}

// How many doors obey each room, room by room; -1 where it depends on the draw. 0 is an impossible
// room, won by waiting.
const std::map<std::string, std::vector<int>>& ObeyingDoorCounts()
{
    // The length of each list is also the expected number of rooms. "Nothing.Level0Sequence4" with
    // {1, 1, 3, 1, 0} has five rooms, and no door obeys the last. The map is built once, on the
    // first call, and handed out by reference, so iterators from separate calls belong to the same
    // object. A repeated id would be dropped without any message.
    static const std::map<std::string, std::vector<int>> counts = {
        {"Directions.Up", {1}},
        {"Directions.NotUp", {3}},
        {"Directions.NotNotUp", {1}},
        {"Directions.NotNotNotUp", {3}},
        {"Directions.Down", {1}},
        {"Directions.NotDown", {3}},
        {"Directions.NotNotDown", {1}},
        {"Directions.NotNotNotDown", {3}},
        {"Directions.Left", {1}},
        {"Directions.NotLeft", {3}},
        {"Directions.NotNotLeft", {1}},
        {"Directions.NotNotNotLeft", {3}},
        {"Directions.Right", {1}},
        {"Directions.NotRight", {3}},
        {"Directions.NotNotRight", {1}},
        {"Directions.NotNotNotRight", {3}},
        {"Directions.CpxDirDirNotDir", {1, 1, 3}},
        {"Directions.CpxDirDirNotOppDir", {1, 1, 3}},
        {"Directions.CpxDirNotNotDirNotOppDir", {1, 1, 3}},
        {"Directions.CpxDirNotNotNotDirNotNotOppDir", {1, 3, 1}},
        {"Directions.CpxNotNotNotDirOppDirNotNotOppDir", {3, 1, 1}},
        {"Colors.NotColor", {3}},
        {"Colors.NotNotColor", {-1}},
        {"Colors.NotNotNotColor", {3}},
        {"Colors.SingleColorOneSolution", {1}},
        {"Colors.SingleColorTwoSolutions", {2}},
        {"Colors.MultipleColorsAtLeastOneSolution", {-1}},
        {"Colors.Level0Sequence3", {-1, -1, -1}},
        {"Colors.Level0Sequence4", {1, 1, -1}},
        {"Colors.Level0Sequence5", {3, 3}},
        {"Colors.Level1Sequence1", {1, 1}},
        {"Colors.Level1Sequence3", {1, 1}},
        {"Colors.Level2Sequence1", {1, 1}},
        {"Colors.Level2Sequence3", {3, 3}},
        {"ColorTokens.Level0Sequence1", {1, 1}},
        {"ColorTokens.Level0Sequence2", {-1}},
        {"ColorTokens.Level0Sequence3", {-1}},
        {"ColorTokens.Level0Sequence4", {3}},
        {"ColorTokens.Level1Sequence1", {1}},
        {"ColorTokens.Level1Sequence2", {1}},
        {"ColorTokens.Level1Sequence3", {1}},
        {"ColorTokens.Level1Sequence4", {1, 3}},
        {"ColorTokens.Level1Sequence5", {1}},
        {"ColorTokens.Level2Sequence1", {1}},
        {"ColorTokens.Level2Sequence2", {1}},
        {"ColorTokens.Level2Sequence3", {3}},
        {"ColorTokens.Level2Sequence4", {1}},
        {"Nothing.Nothing_", {0}},
        {"Nothing.NotNothing", {4}},
        {"Nothing.NotNotNothing", {0}},
        {"Nothing.NotNotNotNothing", {4}},
        {"Nothing.Level0Sequence4", {1, 1, 3, 1, 0}},
        {"Nothing.Level1Sequence3", {1, 0, 0}},
        {"Nothing.Level2Sequence3", {1, 0, 0}},
        {"ScreenshotsSequences.ScreenshotConcept", {4}},
        {"ScreenshotsSequences.ScreenshotGameOver", {1}},
        {"Impossible.Level0Sequence1", {0, 0}},
        {"Impossible.Level0Sequence2", {0}},
        {"Impossible.Level0Sequence3", {1}},
        {"Impossible.Level0Sequence4", {0}},
        {"Impossible.Level1Sequence1", {0}},
        {"Impossible.Level1Sequence2", {0}},
        {"Impossible.Level1Sequence3", {0}},
        {"Impossible.Level1Sequence4", {0}},
        {"Impossible.Level1Sequence5", {0}},
        {"Impossible.Level1Sequence6", {0}},
        {"Impossible.Level2Sequence1", {0}},
        {"Impossible.Level2Sequence2", {0}},
        {"Impossible.Level2Sequence3", {0}},
        {"Impossible.Level2Sequence4", {0}},
        {"Logic.Level0Sequence1", {2, 1}},
        {"Logic.Level0Sequence2", {-1}},
        {"Logic.Level0Sequence3", {1}},
        {"Logic.Level1Sequence1", {1}},
        {"Logic.Level1Sequence2", {-1}},
        {"Logic.Level1Sequence3", {1}},
        {"Logic.Level1Sequence4", {-1}},
        {"Logic.Level1Sequence5", {1}},
        {"Logic.Level1Sequence6", {2}},
        {"Logic.Level2Sequence1", {4, 1}},
        {"Logic.Level2Sequence2", {2, 3}},
        {"Logic.Level2Sequence3", {1}},
        {"Logic.Level2Sequence4", {1, 3, 1}},
        {"Then.Level0Sequence2", {1, 1}},
        {"Then.Level0Sequence3", {2, 0}},
        {"Then.Level0Sequence4", {3, 3}},
        {"Then.Level0Sequence5", {3, 1}},
        {"Then.Level0Sequence6", {0, 3}},
        {"Then.Level0Sequence7", {3, 1}},
        {"Then.Level1Sequence2", {1, 1}},
        {"Then.Level1Sequence3", {0, 0}},
        {"Then.Level1Sequence4", {1, 3}},
        {"Then.Level1Sequence5", {2, 0}},
        {"Then.level1sequence6", {2, 1}},
        {"Then.Level1Sequence7", {1, 3}},
        {"Then.Level2Sequence2", {0, 1, 3}},
        {"Then.Level2Sequence3", {3, 0, 1, 1}},
        {"Then.Level2Sequence4", {0, 1}},
        {"Then.level2sequence5", {1, 1}},
        {"Then.level2sequence6", {3, 0}},
        {"Liar.Level0Sequence1", {2}},
        {"Liar.Level0Sequence2", {3, 1}},
        {"Liar.Level0Sequence3", {1, 3}},
        {"Liar.Level0Sequence4", {-1}},
        {"Liar.Level0Sequence5", {1}},
        {"Liar.Level0Sequence6", {-1}},
        {"Liar.Level0Sequence7", {2}},
        {"Liar.Level0Sequence8", {0}},
        {"Liar.Level0Sequence9", {4}},
        {"Liar.Level0Sequence10", {0}},
        {"Liar.Level1Sequence1", {-1}},
        {"Liar.Level1Sequence2", {-1}},
        {"Liar.Level1Sequence3", {-1}},
        {"Liar.Level1Sequence4", {4}},
        {"Liar.Level1Sequence5", {0}},
        {"Liar.Level1Sequence6", {1}},
        {"Liar.Level1Sequence7", {0}},
        {"Liar.Level1Sequence8", {1}},
        {"Liar.Level2Sequence1", {1}},
        {"Liar.Level2Sequence2", {1}},
        {"Liar.Level2Sequence3", {1}},
        {"Liar.Level2Sequence4", {0}},
        {"Liar.Level2Sequence5", {-1}},
        {"Liar.Level2Sequence6", {1, 1}},
        {"Liar.Level0Sequence11", {-1}},
        {"Liar.Level2Sequence7", {-1}},
        {"Liar.Level2Sequence8", {2}},
        {"Geometrist.EasySequenceStarter", {2, 1}},
        {"Geometrist.EasySequence1", {2}},
        {"Geometrist.EasySequence2", {1}},
        {"Geometrist.EasySequence3", {1}},
        {"Geometrist.EasySequence4", {1}},
        {"Geometrist.EasySequence5", {1}},
        {"Geometrist.EasySequence6", {1}},
        {"Geometrist.NormalSequence6", {1, 1}},
        {"Geometrist.NormalSequence1", {2, 1}},
        {"Geometrist.NormalSequence2", {1, 1}},
        {"Geometrist.NormalSequence3", {1}},
        {"Geometrist.NormalSequence4", {1}},
        {"Geometrist.NormalSequence5", {3}},
        {"Geometrist.HardSequence1", {2, 2}},
        {"Geometrist.HardSequence2", {1}},
        {"Geometrist.HardSequence3", {1, 1}},
        {"MissingDoor.Level0Sequence2", {0}},
        {"MissingDoor.Level0Sequence3", {2}},
        {"MissingDoor.Level0Sequence4", {0}},
        {"MissingDoor.Level0Sequence5", {1}},
        {"MissingDoor.Level0Sequence6", {3}},
        {"MissingDoor.Level0Sequence7", {0}},
        {"MissingDoor.Level0Sequence8", {0}},
        {"MissingDoor.Level0Sequence9", {1}},
        {"MissingDoor.Level1Sequence2", {0}},
        {"MissingDoor.Level1Sequence3", {1}},
        {"MissingDoor.Level1Sequence4", {1}},
        {"MissingDoor.Level1Sequence5", {3}},
        {"MissingDoor.Level1Sequence6", {0}},
        {"MissingDoor.Level1Sequence7", {0}},
        {"MissingDoor.Level1Sequence8", {1, 3, 0}},
        {"MissingDoor.Level1Sequence9", {0}},
        {"MissingDoor.Level2Sequence1", {0}},
        {"MissingDoor.Level2Sequence2", {2}},
        {"MissingDoor.Level2Sequence3", {0}},
        {"MissingDoor.Level2Sequence4", {2}},
        {"MissingDoor.Level2Sequence5", {1, 0}},
        {"MissingDoor.Level2Sequence6", {2}},
        {"Rainbow.EasyStarter", {1, 1}},
        {"Rainbow.EasySequence1", {1}},
        {"Rainbow.EasySequence2", {1}},
        {"Rainbow.EasySequence3", {1}},
        {"Rainbow.EasySequence4", {1}},
        {"Rainbow.EasySequence5", {1}},
        {"Rainbow.EasySequence6", {1}},
        {"Rainbow.EasySequence7", {1}},
        {"Rainbow.NormalSequence1", {1}},
        {"Rainbow.NormalSequence2", {2}},
        {"Rainbow.NormalSequence3", {0}},
        {"Rainbow.NormalSequence4", {1}},
        {"Rainbow.NormalSequence5", {1}},
        {"Rainbow.HardSequence1", {1}},
        {"Rainbow.HardSequence2", {1}},
        {"Rainbow.HardSequence3", {1}},
        {"Rainbow.HardSequence4", {1}},
        {"OmniRule.Test", {1, 2}},
        {"OmniRule.OmniExtra5_1", {1, 1, -1}},
        {"OmniRule.OmniExtra5_2", {1, 1, -1}},
        {"OmniRule.OmniExtra5_3", {-1, -1, 1}},
        {"OmniRule.OmniExtra5_4", {1, 1, -1}},
        {"OmniRule.OmniExtra5_5", {1, 1, -1}},
    };
    return counts;
}

// Text for failure messages. The lie flag is written out separately because the marker is not
// among the rule's tokens. The doors follow in the order of cardinalDirections, so a colour can be
// matched to its side.
std::string Describe(const RoomDescription& _room)
{
    std::ostringstream text;
    text << (_room.IsALie() ? "lie " : "");
    for (Token word : _room.Rule().Tokens())
        text << TokenExtensions::ExGetName(word) << ' ';
    text << "| doors";
    for (Token direction : TokenExtensions::cardinalDirections)
        text << ' ' << TokenExtensions::ExGetName(_room.GetColorForDirection(direction));
    return text.str();
}

// The parameter is a provider id. Each id becomes a test of its own, so a failed ASSERT ends the
// sweep for that provider and the others still run.
class EveryProvider : public testing::TestWithParam<std::string>
{
};

// GoogleTest allows only letters, digits and underscores in these names, so "Directions.NotUp"
// becomes "Directions_NotUp".
std::string TestNameOf(const testing::TestParamInfo<std::string>& _info)
{
    std::string name = _info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}
} // namespace

// Builds each sequence twice from equal seeds and compares the rooms pair by pair. Rule, lie flag,
// doors and ink all have to match, so a draw from anything but the given randomizer would show up
// as a difference.
TEST_P(EveryProvider, BuildsItsDeclaredRoomsAlikeForEqualSeedsWithOneInkEntryPerWord)
{
    // Opened before the loop so that errors logged under any seed are collected. They are compared
    // once, after the last seed.
    Engine::LogCapture log;
    const std::string& id = GetParam();
    for (int seed = 0; seed < SEED_COUNT; ++seed)
    {
        const auto generator = Generator(id);
        ASSERT_TRUE(generator);
        const auto first = generator->GenerateRoomSequence(SeededRandomizer(seed));
        // The second sequence comes from a new generator, so the match cannot be due to something
        // the first generator kept.
        const auto second = Generator(id)->GenerateRoomSequence(SeededRandomizer(seed));
        ASSERT_EQ(first->Length(), generator->Length()) << id << " seed " << seed;
        ASSERT_EQ(second->Length(), first->Length()) << id << " seed " << seed;
        for (int index = 0; index < first->Length(); ++index)
        {
            // Only the one-rule sequences draw new doors at every fetch.
            const auto* drawn = dynamic_cast<const RoomFromFunctions*>((*first)[index].get());
            // The cast gives null for other kinds of room generator, and the && then yields false
            // without touching the pointer. Such rooms pass as long as the id is not an OmniRule
            // one.
            ASSERT_EQ(drawn != nullptr && drawn->AlwaysRegenerate(), id.starts_with("OmniRule.")) << id;
            // Each room gets its own seed, one or more above the seed that built the sequence:
            // with seed 5, rooms 0, 1 and 2 draw from 6, 7 and 8. The line below has to use the
            // same sum.
            const auto room = (*first)[index]->GetRoom(SeededRandomizer(seed + 1 + index));
            const auto again = (*second)[index]->GetRoom(SeededRandomizer(seed + 1 + index));
            ASSERT_EQ(room->Rule().Tokens(), again->Rule().Tokens()) << id << " seed " << seed;
            ASSERT_EQ(room->IsALie(), again->IsALie()) << id << " seed " << seed;
            ASSERT_EQ(room->Doors(), again->Doors()) << id << " seed " << seed << " room " << index;
            ASSERT_EQ(room->TokenColors(), again->TokenColors()) << id << " seed " << seed;
            ASSERT_EQ(static_cast<int>(room->TokenColors().size()), room->TokenCount())
                << id << " seed " << seed << " room " << index;
        }
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>()) << id;
}

// Plays every room and counts the doors that satisfy its rule. The count has to match the table,
// and the room's own view of whether it can be won through a door has to match the count.
TEST_P(EveryProvider, LetsAsManyDoorsObeyAsItsRoomsAreWrittenFor)
{
    const std::string& id = GetParam();
    // An id without an entry fails here, so a new provider needs a line in ObeyingDoorCounts
    // before this test can pass.
    const auto found = ObeyingDoorCounts().find(id);
    ASSERT_NE(found, ObeyingDoorCounts().end()) << id << " has no expected answers";
    const std::vector<int>& expected = found->second;
    for (int seed = 0; seed < SEED_COUNT; ++seed)
    {
        const auto rooms = Play(id, seed);
        // Has to come before the loop, which uses the room index to read the expected list without
        // a bounds check.
        ASSERT_EQ(rooms.size(), expected.size()) << id;
        for (std::size_t index = 0; index < rooms.size(); ++index)
        {
            const RoomDescription& room = *rooms[index];
            const int obeying = static_cast<int>(Obeying(room).size());
            // A -1 lifts only the comparison of counts. The checks on impossible rooms below still
            // apply to that room.
            if (expected[index] >= 0)
            {
                ASSERT_EQ(obeying, expected[index])
                    << id << " seed " << seed << " room " << index + 1 << ": " << Describe(room);
            }
            // A room nobody can obey is won by waiting, and only by waiting.
            ASSERT_EQ(room.IsImpossible(), obeying == 0) << id << " seed " << seed;
            if (obeying == 0)
            {
                // Compares the whole list, so a door offered next to waiting would fail as well.
                ASSERT_EQ(room.GetSolutionDirections(), std::vector<Token>{Token::nothing}) << id;
            }
        }
    }
}

// The ids are read when the tests are registered, before any of them runs, so the provider list
// has to be complete by then.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryProvider, testing::ValuesIn(AllIds()), TestNameOf);

TEST(ImpossibleSequences, EveryRoomButTheContradictionThatReadsFalselyIsWonOnlyByWaiting)
{
    const std::vector<std::string> ids = IdsOf("Impossible");
    // A fixed count keeps the test from passing on an empty list, should the class name stop
    // matching. It has to be raised when a sequence is added.
    ASSERT_EQ(ids.size(), 14u);
    for (const std::string& id : ids)
        for (int seed = 0; seed < SEED_COUNT; ++seed)
            for (const auto& room : Play(id, seed))
            {
                if (id == "Impossible.Level0Sequence3")
                {
                    // [d and not opp(d)]: door d obeys both parts, and waiting is wrong.
                    ASSERT_EQ(Obeying(*room), std::vector<Token>{room->Rule().Tokens()[0]}) << seed;
                    // The first token is the direction d. With d as up, the rule reads up and not
                    // down: the up door satisfies both halves and the other three fail the first,
                    // so one door is open and waiting loses.
                    ASSERT_FALSE(room->IsValid(Token::nothing)) << seed;
                    continue;
                }
                // Asks the room in three ways that have to agree: the impossible flag, the list of
                // solutions and the verdict on waiting itself.
                ASSERT_TRUE(room->IsImpossible()) << id << " seed " << seed << ": " << Describe(*room);
                ASSERT_EQ(room->GetSolutionDirections(), std::vector<Token>{Token::nothing}) << id;
                ASSERT_TRUE(room->IsValid(Token::nothing)) << id;
            }
}

// A lie room keeps its shown words and carries the lie apart from them. The test rebuilds a plain
// rule from those words and expects the opposite verdict on each door that is present.
TEST(LiarSequences, EveryLieRoomIsJudgedAsTheNegationOfItsShownRule)
{
    // The carried second parts of the two then-lies are plain rooms; every other room is a lie.
    const std::map<std::string, int> plainRoomOf = {{"Liar.Level0Sequence3", 1}, {"Liar.Level2Sequence6", 1}};
    const std::vector<std::string> ids = IdsOf("Liar");
    ASSERT_EQ(ids.size(), 27u);
    for (const std::string& id : ids)
        for (int seed = 0; seed < SEED_COUNT; ++seed)
        {
            const auto rooms = Play(id, seed);
            for (std::size_t index = 0; index < rooms.size(); ++index)
            {
                const RoomDescription& room = *rooms[index];
                const auto plain = plainRoomOf.find(id);
                // The map holds indexes from zero, so a 1 means the second room. In
                // "Liar.Level0Sequence3" room 0 is a lie and room 1 is plain; an id without an
                // entry has lies throughout.
                const bool shouldLie = plain == plainRoomOf.end() || plain->second != static_cast<int>(index);
                ASSERT_EQ(room.IsALie(), shouldLie) << id << " room " << index + 1;
                // For a plain room the flag is all there is to check, as there is no negation to
                // compare.
                if (!shouldLie)
                    continue;
                ASSERT_NE(room.Rule().Tokens().front(), Token::lie) << id << ": the marker is never shown";
                // Built from the tokens alone, so the lie is lost on purpose and the rule judges
                // by its face value. This works only because the tokens do not start with the
                // marker, as checked just above.
                const RoomRule shown(room.Rule().Tokens());
                ASSERT_FALSE(shown.IsALie());
                for (Token direction : TokenExtensions::cardinalDirections)
                {
                    const Token door = room.GetColorForDirection(direction);
                    if (door == Token::transparent)
                        continue; // a missing door obeys no rule, lie or not
                    // If the shown words accept one of four doors, the lie has to accept the other
                    // three. Comparing door by door also catches a wrong set of doors that happens
                    // to have the right size.
                    ASSERT_EQ(room.Rule().IsGood(direction, door), !shown.IsGood(direction, door))
                        << id << " seed " << seed << " " << Describe(room);
                }
            }
        }
}

// A missing door is one whose colour is transparent. The test demands at least one in each room,
// apart from the listed rooms, which must have none.
TEST(MissingDoorSequences, EveryRoomThatNamesAMissingDoorHasOne)
{
    // Only the rooms that come before the door is taken away keep four doors.
    const std::map<std::string, std::vector<bool>> withoutMissingDoor = {
        {"MissingDoor.Level1Sequence8", {true, true, false}},
        {"MissingDoor.Level2Sequence5", {true, false}},
    };
    const std::vector<std::string> ids = IdsOf("MissingDoor");
    ASSERT_EQ(ids.size(), 22u);
    for (const std::string& id : ids)
        for (int seed = 0; seed < SEED_COUNT; ++seed)
        {
            const auto rooms = Play(id, seed);
            for (std::size_t index = 0; index < rooms.size(); ++index)
            {
                const auto exception = withoutMissingDoor.find(id);
                // An id that is not listed gives false, and the && keeps the end iterator from
                // being read. A listed id needs one flag for each of its rooms, since the index is
                // not checked.
                const bool keepsAllDoors = exception != withoutMissingDoor.end() && exception->second[index];
                // Works in both directions: a full set of doors fails in an ordinary room, and a
                // transparent door fails in a listed one. In "MissingDoor.Level1Sequence8" the
                // first two rooms are full and the third is not.
                ASSERT_EQ(CountDoors(*rooms[index], Token::transparent) == 0, keepsAllDoors)
                    << id << " seed " << seed << " room " << index + 1 << ": " << Describe(*rooms[index]);
            }
        }
}

// These sequences draw new doors on each fetch while rule and ink stay fixed. The test fetches
// every room repeatedly and separates what must stay the same from what must change.
TEST(OmniRuleSequences, RoomsRedrawTheirDoorsAtEveryFetchAndKeepTheOneRule)
{
    const std::vector<std::string> ids = IdsOf("OmniRule");
    ASSERT_EQ(ids.size(), 6u);
    // Every tenth seed is used, 100 in all, as each room is fetched twelve times per seed.
    for (const std::string& id : ids)
        for (int seed = 0; seed < SEED_COUNT; seed += 10)
        {
            const auto sequence = Generator(id)->GenerateRoomSequence(SeededRandomizer(seed));
            // Declared outside the room loop, so the rule and ink of the first fetch are the
            // measure for all rooms of the sequence, not just for the first one.
            std::shared_ptr<const RoomRule> rule;
            std::vector<Token> ink;
            for (const auto& generator : *sequence)
            {
                auto* drawn = dynamic_cast<RoomFromFunctions*>(generator.get());
                ASSERT_NE(drawn, nullptr) << id;
                ASSERT_TRUE(drawn->AlwaysRegenerate()) << id;
                // Each fetch gets a new child of one randomizer, as the one-rule twist hands them out.
                SeededRandomizer fetches(seed);
                // A set keeps each layout once, so its size is the number of different layouts
                // seen.
                std::set<std::vector<Token>> layouts;
                for (int fetch = 0; fetch < 12; ++fetch)
                {
                    const auto room = generator->GetRoom(fetches.CreateChild());
                    // True only on the first fetch of the first room, as long as rooms come with a
                    // rule.
                    if (!rule)
                    {
                        rule = room->SharedRule();
                        ink = room->TokenColors();
                    }
                    // Compares pointers, not tokens, so an equal copy of the rule would fail.
                    // Holding the first pointer also keeps that object alive, so a later rule
                    // cannot turn up at the same address.
                    ASSERT_EQ(room->SharedRule(), rule) << id << ": one rule object for every room and fetch";
                    ASSERT_EQ(room->TokenColors(), ink) << id;
                    const DoorColors& doors = room->Doors();
                    // All four colours go in, always in the same order, so two layouts count as
                    // equal only when every door matches.
                    layouts.insert({doors.upColor, doors.rightColor, doors.downColor, doors.leftColor});
                }
                // Two different layouts in twelve fetches are enough. Single repeats are allowed,
                // since a random draw may give the same doors again.
                ASSERT_GT(layouts.size(), 1u) << id << " seed " << seed << ": the doors never changed";
            }
        }
}
