/*
 * Plays the sequences registered under ids that start with "Directions." and checks their lengths,
 * repeatability, rules, doors and ink. Play turns an id and a seed into comparable values, Rules
 * narrows those to the rule words, and SeedDrawing finds a seed whose first drawn direction is
 * known in advance. The helpers keep no state between calls: each play asks the registry for a
 * generator again, so two plays can be compared by their seed.
 */
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceProviders.h"
#include "game/levels/TokenExtensions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;

namespace
{
constexpr Token NOT = Token::not_;

// The views point into the registry's own text, so the list is usable only as long as that text
// lives.
std::vector<std::string_view> DirectionIds()
{
    std::vector<std::string_view> ids;
    for (std::string_view id : RoomSequenceProviders::Providers())
        if (id.starts_with("Directions."))
            ids.push_back(id);
    return ids;
}

// One fetched room reduced to values, so that two plays compare with == whatever room objects they
// hold.
struct PlayedRoom
{
    std::vector<Token> words;
    DoorColors doors;
    std::vector<Token> ink;
    bool operator==(const PlayedRoom&) const = default;
};

// A sequence as play sees it: generated from one seed, each room fetched with the next seeds.
std::vector<PlayedRoom> Play(std::string_view _id, int _seed, int& _declaredLength)
{
    // _id must be registered: an unknown id gives nullptr, and the provider is called at once.
    const auto generator = RoomSequenceProviders::TryGetProvider(_id)();
    _declaredLength = generator->Length();
    std::vector<PlayedRoom> rooms;
    int index = 0;
    // Kept in a local because the loop runs over *sequence, which must stay alive until the last
    // room is fetched.
    const auto sequence = generator->GenerateRoomSequence(SeededRandomizer(_seed));
    for (const auto& room : *sequence)
    {
        // With _seed 5 the sequence comes from seed 5, room 0 from seed 6 and room 1 from seed 7.
        const auto built = room->GetRoom(SeededRandomizer(_seed + 1 + index++));
        rooms.push_back({built->Rule().Tokens(), built->Doors(), built->TokenColors()});
    }
    return rooms;
}

std::vector<std::vector<Token>> Rules(std::string_view _id, int _seed)
{
    int length = 0;
    std::vector<std::vector<Token>> rules;
    for (const PlayedRoom& room : Play(_id, _seed, length))
        rules.push_back(room.words);
    return rules;
}

// A seed whose pick 0 draws _direction.
int SeedDrawing(Token _direction)
{
    // The search has no upper limit, so _direction must be one that GetRandomDirection can return.
    for (int seed = 0;; ++seed)
        if (TokenExtensions::GetRandomDirection(SeededRandomizer(seed).CreateChild(0)) == _direction)
            return seed;
}
} // namespace

TEST(DirectionSequences, EveryProviderYieldsItsDeclaredLengthAndRepeatsForEachSeed)
{
    // Opened before the first provider is called, so that an error logged during any play reaches
    // the check at the end.
    Engine::LogCapture log;
    const auto ids = DirectionIds();
    // The exact count keeps the loop from passing on a shortened list. The Directions row in
    // SequenceCatalogueTest.cpp holds the same number and has to change with it.
    ASSERT_EQ(ids.size(), 21u);
    for (std::string_view id : ids)
    {
        for (int seed = 0; seed < 1000; ++seed)
        {
            int declared = 0;
            int again = 0;
            const auto rooms = Play(id, seed, declared);
            ASSERT_EQ(static_cast<int>(rooms.size()), declared) << id << " seed " << seed;
            ASSERT_EQ(Play(id, seed, again), rooms) << id << " seed " << seed;
            for (const PlayedRoom& room : rooms)
            {
                ASSERT_EQ(room.doors, DoorColors(Token::white)) << id;
                // Default ink: no colour word, so every entry keeps the value 0.
                ASSERT_EQ(room.ink, std::vector<Token>(room.words.size(), Token::up)) << id;
            }
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(DirectionSequences, DrillsFollowTheDrawnDirectionAndItsOpposite)
{
    const Token l = Token::left, r = Token::right;
    // One seed serves all five ids because each drill takes its direction from pick 0. With left
    // drawn, the opposite in the expected rules is right.
    const int seed = SeedDrawing(l);
    struct Case
    {
        std::string id;
        std::vector<std::vector<Token>> rules;
    };
    const std::vector<Case> cases = {
        {"Directions.CpxDirDirNotDir", {{l}, {l}, {NOT, l}}},
        {"Directions.CpxDirDirNotOppDir", {{l}, {l}, {NOT, r}}},
        {"Directions.CpxDirNotNotDirNotOppDir", {{l}, {NOT, NOT, l}, {NOT, r}}},
        {"Directions.CpxDirNotNotNotDirNotNotOppDir", {{l}, {NOT, NOT, NOT, l}, {NOT, NOT, r}}},
        {"Directions.CpxNotNotNotDirOppDirNotNotOppDir", {{NOT, NOT, NOT, l}, {r}, {NOT, NOT, r}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules(c.id, seed), c.rules) << c.id;

    // [0][0] is the first word of the first room, here the drawn direction itself; 200 seeds must
    // bring up all four.
    std::set<Token> drawn;
    for (int s = 0; s < 200; ++s)
        drawn.insert(Rules("Directions.CpxDirDirNotDir", s)[0][0]);
    EXPECT_EQ(drawn.size(), 4u);
}

TEST(DirectionSequences, OneRoomProvidersAreFixedSequencesOfTheirRule)
{
    struct Case
    {
        std::string id;
        std::vector<Token> rule;
        std::vector<Token> solutions;
    };
    // Solutions are compared in order, left and right before up or down, unlike the door order of
    // cardinalDirections. An odd number of nots turns the word round: three nots before up leave
    // left, right and down.
    const std::vector<Case> cases = {
        {"Directions.Up", {Token::up}, {Token::up}},
        {"Directions.Left", {Token::left}, {Token::left}},
        {"Directions.NotDown", {NOT, Token::down}, {Token::left, Token::right, Token::up}},
        {"Directions.NotNotRight", {NOT, NOT, Token::right}, {Token::right}},
        {"Directions.NotNotNotUp", {NOT, NOT, NOT, Token::up}, {Token::left, Token::right, Token::down}},
    };
    for (const Case& c : cases)
    {
        const auto generator = RoomSequenceProviders::TryGetProvider(c.id)();
        auto* fixed = dynamic_cast<RoomSequence*>(generator.get());
        ASSERT_NE(fixed, nullptr) << c.id;
        EXPECT_EQ(fixed->Length(), 1);
        // A fixed sequence needs no drawing, so it returns itself whatever the seed.
        EXPECT_EQ(fixed->GenerateRoomSequence(SeededRandomizer(9)).get(), fixed);
        const auto room = (*fixed)[0]->GetRoom(SeededRandomizer(1));
        EXPECT_EQ(room->Rule().Tokens(), c.rule);
        EXPECT_EQ(room->GetSolutionDirections(), c.solutions);
        EXPECT_FALSE(room->IsImpossible());
    }
    // The plain direction is a one-word rule, not a parsed list.
    const auto up = RoomSequenceProviders::TryGetProvider("Directions.Up")();
    EXPECT_EQ((*std::dynamic_pointer_cast<RoomSequence>(up))[0]
                  ->GetRoom(SeededRandomizer(0))
                  ->Rule()
                  .LogicalIndex(),
              -1);
}
