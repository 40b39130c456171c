/*
 * Checks the pieces that turn a rule and a door function into rooms and group rooms into
 * sequences, and the registry that finds sequences by id. Randomizers are handed on by value or as
 * numbered children, so the tests compare seeds and draw counts to pin down which one each step
 * receives. Those derivations decide what a given seed plays, and changing them changes the rooms.
 * The registry tests fix the ids, their order and their number per class.
 */
#include "game/levels/RoomFromFunctions.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceFromExpRule.h"
#include "game/levels/RoomSequenceFromFunction.h"
#include "game/levels/RoomSequenceProviders.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;
using Engine::LogCapture;

namespace
{
struct DoorCall
{
    int seed;
    int count;
};

// A door function that records the randomizer it receives and paints doors from its first draw.
RoomFromFunctions::RoomDoorFunc RecordingDoors(std::vector<DoorCall>& _calls)
{
    // The function keeps a reference to the caller's list, so that list must outlive the room that
    // holds the function.
    return [&_calls](SeededRandomizer _randomizer)
    {
        // The record is made before the first draw, so the count is that of the randomizer as it
        // was handed over.
        _calls.push_back({_randomizer.Seed(), _randomizer.GenerationCount()});
        return DoorColors(_randomizer.Range(0, 2) == 0 ? Token::red : Token::blue);
    };
}
} // namespace

// The look-ahead and the later fetch use different seeds, yet give the same object, and the door
// function runs once. Whoever asks first therefore decides the doors, and a room seen ahead is the
// room that is played.
TEST(RoomFromFunctions, BuildsOnceAndKeepsTheRoomForEveryLaterFetch)
{
    std::vector<DoorCall> calls;
    auto rule = std::make_shared<const RoomRule>(std::vector<Token>{Token::red});
    RoomFromFunctions room(rule, RecordingDoors(calls));
    const auto lookAhead = room.GetFutureRoom(SeededRandomizer(42));
    const auto played = room.GetRoom(SeededRandomizer(7));
    EXPECT_EQ(lookAhead.get(), played.get());
    EXPECT_EQ(&lookAhead->Rule(), rule.get());
    ASSERT_EQ(calls.size(), 1u);
    // The doors come from child 1 of the randomizer given, with a fresh count.
    EXPECT_EQ(calls[0].seed, 302596119);
    EXPECT_EQ(calls[0].count, 0);
}

// The twin shows the relation between the two calls: GetRoom with a randomizer equals
// GetFutureRoom with that randomizer's child 0. Both end up with the same seed at the door
// function.
TEST(RoomFromFunctions, GetRoomBuildsFromChildZeroOfItsRandomizer)
{
    std::vector<DoorCall> calls;
    RoomFromFunctions room(std::make_shared<const RoomRule>(Token::up), RecordingDoors(calls));
    room.GetRoom(SeededRandomizer(42));
    std::vector<DoorCall> direct;
    RoomFromFunctions twin(std::make_shared<const RoomRule>(Token::up), RecordingDoors(direct));
    twin.GetFutureRoom(SeededRandomizer(42).CreateChild(0));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].seed, direct[0].seed);
}

TEST(RoomFromFunctions, RegeneratingRoomsShareTheRuleButRedrawTheDoors)
{
    std::vector<DoorCall> calls;
    auto rule = std::make_shared<const RoomRule>(std::vector<Token>{Token::not_, Token::red});
    // The final true turns on regeneration, so every fetch builds a new room from its own
    // randomizer. The rule object and the given token colours are still shared by all of them.
    RoomFromFunctions room(rule, RecordingDoors(calls), std::vector<Token>{Token::white, Token::red}, true);
    std::set<Token> upDoors;
    std::set<const RoomDescription*> rooms;
    // Holding the rooms keeps them alive while their addresses are compared. Without this list a
    // freed room's address could be used again, and the set could hold fewer than 20 entries.
    std::vector<std::shared_ptr<const RoomDescription>> kept;
    for (int seed = 0; seed < 20; ++seed)
    {
        kept.push_back(room.GetRoom(SeededRandomizer(seed)));
        rooms.insert(kept.back().get());
        upDoors.insert(kept.back()->Doors().upColor);
        EXPECT_EQ(&kept.back()->Rule(), rule.get());
        EXPECT_EQ(kept.back()->TokenColors(), (std::vector<Token>{Token::white, Token::red}));
    }
    EXPECT_EQ(rooms.size(), 20u);
    // Both colours that the door function can paint appear within the 20 seeds, so the doors
    // really are redrawn.
    EXPECT_EQ(upDoors.size(), 2u);
    EXPECT_EQ(calls.size(), 20u);
}

TEST(RoomFromFunctions, FixedDoorsAndRuleFunctionsBuildTheGivenRoom)
{
    RoomFromFunctions room([](SeededRandomizer) { return std::make_shared<const RoomRule>(Token::green); },
                           DoorColors(Token::green, Token::white, Token::white, Token::transparent),
                           std::nullopt, false);
    const auto built = room.GetRoom(SeededRandomizer(1));
    EXPECT_EQ(built->Doors(), DoorColors(Token::green, Token::white, Token::white, Token::transparent));
    // Up is the one green door, so it is the one answer. With no token colours given, the word
    // green is shown in green.
    EXPECT_EQ(built->GetSolutionDirections(), (std::vector<Token>{Token::up}));
    EXPECT_EQ(built->TokenColors(), (std::vector<Token>{Token::green}));
}

TEST(RoomSequences, FixedSequencesHoldTheirRoomsInOrderAndReturnThemselves)
{
    const std::vector<Token> noWords;
    // An empty word list and a null generator add no room, whether they come through the
    // constructor or through AddRoom, so a sequence holds no null entries.
    EXPECT_EQ(RoomSequence(std::span<const Token>(noWords)).Length(), 0);
    EXPECT_EQ(RoomSequence(std::shared_ptr<IRoomGenerator>()).Length(), 0);

    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom(std::shared_ptr<IRoomGenerator>());
    sequence->AddRoom(std::span<const Token>(noWords));
    EXPECT_EQ(sequence->Length(), 0);
    auto twice = std::make_shared<RoomDescription>(RoomDescription{Token::left});
    sequence->AddRoom({Token::not_, Token::up});
    sequence->AddRoom(twice);
    // The same room may be added twice. It takes two positions and counts twice in the length, as
    // both point to one object.
    sequence->AddRoom(twice);
    ASSERT_EQ(sequence->Length(), 3);
    EXPECT_EQ((*sequence)[1].get(), (*sequence)[2].get());
    // A fixed sequence has nothing to draw, so it returns itself whatever the randomizer is.
    EXPECT_EQ(sequence->GenerateRoomSequence(SeededRandomizer(3)).get(), sequence.get());
    const auto first = (*sequence)[0]->GetRoom(SeededRandomizer(0));
    EXPECT_EQ(first->Rule().Tokens(), (std::vector<Token>{Token::not_, Token::up}));
    EXPECT_EQ(first->Doors(), DoorColors(Token::white));

    // The capture starts after the valid accesses, so the two errors counted belong to the
    // positions 3 and -1. Both sit just outside the range 0 to 2 and give null.
    LogCapture log;
    EXPECT_EQ((*sequence)[3], nullptr);
    EXPECT_EQ((*sequence)[-1], nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(RoomSequences, FunctionSequencesDeclareTheirLengthAndBuildAnewEachTime)
{
    int calls = 0;
    RoomSequenceFromFunction generator(
        [&calls](SeededRandomizer _randomizer)
        {
            ++calls;
            auto sequence = std::make_shared<RoomSequence>();
            sequence->AddRoom({_randomizer.BoolValue() ? Token::up : Token::down});
            return sequence;
        },
        1);
    // The length is the number given to the constructor and is known without running the function,
    // which is why the call counter is still 0 afterwards.
    EXPECT_EQ(generator.Length(), 1);
    EXPECT_EQ(calls, 0);
    SeededRandomizer randomizer(11);
    const auto first = generator.GenerateRoomSequence(randomizer);
    const auto second = generator.GenerateRoomSequence(randomizer);
    EXPECT_NE(first.get(), second.get());
    // The generator works on a copy of the randomizer, so the caller's count stays at 0. For the
    // same reason both calls start from the same state and draw the same word, though they build
    // separate sequences.
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    EXPECT_EQ((*first)[0]->GetRoom(randomizer)->Rule().Tokens(),
              (*second)[0]->GetRoom(randomizer)->Rule().Tokens());

    LogCapture log;
    RoomSequenceFromFunction broken([](SeededRandomizer) { return std::shared_ptr<RoomSequence>(); }, 2);
    // A function that returns null is replaced by an empty sequence and one logged error, so
    // callers need no null check. The declared length of 2 does not apply to that result.
    EXPECT_EQ(broken.GenerateRoomSequence(randomizer)->Length(), 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"A sequence function gave no sequence"}));
    // A rule expression is reserved: using one fails at once, never as a sequence without rooms.
    RoomSequenceFromExpRule expression("up then down");
    EXPECT_THROW(expression.Length(), std::logic_error);
    EXPECT_THROW(expression.GenerateRoomSequence(randomizer), std::logic_error);
}

TEST(ProviderRegistry, HoldsEveryIdInCaseBlindOrderEachResolvingToANewGenerator)
{
    const auto ids = RoomSequenceProviders::Providers();
    ASSERT_EQ(ids.size(), 188u);
    EXPECT_EQ(RoomSequenceProviders::ProviderDelegatesByName().size(), 188u);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values.
    auto lower = [](std::string_view _id)
    {
        std::string text(_id);
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char _c) { return std::tolower(_c); });
        return text;
    };
    std::map<std::string, int> perClass;
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        if (i > 0)
        {
            // The strict comparison proves two things at once: the ids are sorted without regard
            // to case, and no two of them differ by case alone.
            EXPECT_LT(lower(ids[i - 1]), lower(ids[i]));
        }
        // The part before the dot names the class, so "Nothing.Nothing_" counts towards "Nothing".
        ++perClass[std::string(ids[i].substr(0, ids[i].find('.')))];
        const RoomSequenceProviderDelegate provider = RoomSequenceProviders::TryGetProvider(ids[i]);
        ASSERT_NE(provider, nullptr) << ids[i];
        const auto first = provider();
        const auto second = provider();
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->Length(), second->Length());
        // The length is read before any sequence is generated, and each provider must declare
        // between one and five rooms.
        EXPECT_TRUE(first->Length() >= 1 && first->Length() <= 5) << ids[i];
    }
    // These counts add up to the 188 ids expected above, so adding or removing a provider means
    // changing both places.
    const std::map<std::string, int> expected = {
        {"Colors", 13},     {"ColorTokens", 13}, {"Directions", 21}, {"Geometrist", 16},
        {"Impossible", 14}, {"Liar", 27},        {"Logic", 13},      {"MissingDoor", 22},
        {"Nothing", 7},     {"OmniRule", 6},     {"Rainbow", 17},    {"ScreenshotsSequences", 2},
        {"Then", 17},
    };
    EXPECT_EQ(perClass, expected);
}

// Although the list is sorted without regard to case, lookup compares the exact text. Another
// case, a missing final underscore, a trailing space or an empty id finds nothing and gives null.
TEST(ProviderRegistry, LookupIsExactCaseIncluded)
{
    struct Case
    {
        std::string id;
        bool known;
    };
    const std::vector<Case> cases = {
        {"Nothing.Nothing_", true},
        {"Nothing.Nothing", false},
        {"Colors.NotColor", true},
        {"Colors.Notcolor", false},
        {"Then.level2sequence5", true},
        {"Then.Level2Sequence5", false},
        {"Then.level1sequence6", true},
        {"Directions.Up", true},
        {"directions.Up", false},
        {"Directions.Up ", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomSequenceProviders::TryGetProvider(c.id) != nullptr, c.known) << c.id;
}
