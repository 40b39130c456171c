// Worked examples of the liar, axis, missing-door, rainbow and one-rule sequences.
#include "CatalogueTestSupport.h"

#include "game/levels/RoomFromFunctions.h"

#include <set>

using namespace CatalogueTest;

namespace
{
// Serves to reach the door facing a known one, so a test can check both ends of an axis from a
// single direction.
Token Opposite(Token _direction)
{
    return TokenExtensions::ExGetOppositeDirection(_direction);
}

// The axis goes first in the library call, as the pattern to match against, while this helper
// takes the direction first. Keep the swap when changing either side.
bool OnAxis(Token _direction, Token _axis)
{
    return TokenExtensions::ExMatchesColorOrDirection(_axis, _direction);
}
} // namespace

TEST(LiarSequences, FixedLayoutsPutTheKeyDoorInItsPlace)
{
    // These flags collect events that only some seeds need to show. Each is or-ed over all seeds
    // and checked once after the loop.
    bool sameColourTwice = false;
    bool colourDiffers = false;
    for (int seed = 0; seed < 300; ++seed)
    {
        const auto hard = Play("Liar.Level2Sequence1", seed)[0];
        // Rule words are read by position throughout, so a change to a rule's wording moves the
        // index that a check must use.
        const Token c = hard->Rule().Tokens()[3];
        EXPECT_EQ(hard->Doors().upColor, c);
        EXPECT_EQ(Obeying(*hard), std::vector<Token>{Token::up});
        EXPECT_EQ(Obeying(*Play("Liar.Level0Sequence2", seed)[1]), std::vector<Token>{Token::left});

        // The carried then-room keeps the doors; setting door d to c2 changes nothing when d is right or
        // left.
        const auto then = Play("Liar.Level2Sequence6", seed);
        // The second room's rule opens with the direction opposite d, so turning it round gives
        // back d.
        const Token d = Opposite(then[1]->Rule().Tokens()[0]);
        // With doors listed up, right, down, left: for d up the layout is (c2, c2, c, c2), the
        // door at down holds c and the count is 1. For d right it stays (c, c2, c, c2), the door
        // at left holds c2 and the count is 2.
        const Token oddColour = then[0]->GetColorForDirection(Opposite(d));
        // Up or down: only opp(d) keeps c. Right or left: the doors stay (c, c2, c, c2).
        EXPECT_EQ(CountDoors(*then[0], oddColour), d == Token::up || d == Token::down ? 1 : 2) << seed;
        EXPECT_EQ(then[0]->Doors(), then[1]->Doors());

        // [lie, not, a, or, c] asks for a door of axis a that is not c: none when c2 repeats c.
        const auto axis = Play("Liar.Level0Sequence11", seed)[0];
        const Token a = axis->Rule().Tokens()[1];
        const Token colour = axis->Rule().Tokens()[3];
        // One door of the axis is enough, since the other is its opposite: vertical gives up and
        // down, and horizontal gives right and left.
        const Token firstOfAxis = a == Token::vertical ? Token::up : Token::right;
        const bool axisAllColour = axis->GetColorForDirection(firstOfAxis) == colour &&
                                   axis->GetColorForDirection(Opposite(firstOfAxis)) == colour;
        // The equality works both ways: the room must be impossible when both doors of the axis
        // have the colour, and must have an answer as soon as one of them differs.
        EXPECT_EQ(axis->IsImpossible(), axisAllColour) << seed;
        sameColourTwice = sameColourTwice || axisAllColour;

        // Both sequences are played with the same seed, so one seed with different rules is enough
        // to show that they don't draw their words alike.
        colourDiffers = colourDiffers || Play("Liar.Level1Sequence3", seed)[0]->Rule().Tokens() !=
                                             Play("Liar.Level1Sequence1", seed)[0]->Rule().Tokens();
    }
    // Without a seed where this happens, the comparison with IsImpossible above would only ever
    // have tested the false case.
    EXPECT_TRUE(sameColourTwice) << "c2 and c3 may repeat c";
    EXPECT_TRUE(colourDiffers) << "Level1Sequence3 draws its colour as child 0";
}

TEST(AxisSequences, DrawnDoorsLieOnDifferentAxesAndTheColoursAlwaysDiffer)
{
    for (int seed = 0; seed < 300; ++seed)
    {
        const auto pair = Play("Geometrist.HardSequence3", seed);
        const Token axis = pair[0]->Rule().Tokens()[3];
        // The set drops repeats, so a size of 3 from four doors means that exactly one colour
        // stands on two doors.
        std::set<Token> colours;
        for (Token direction : TokenExtensions::cardinalDirections)
            colours.insert(pair[0]->GetColorForDirection(direction));
        EXPECT_EQ(colours.size(), 3u) << "c, c2 and c3 differ";
        // Only the first obeying door is read here. The check on room 2 is stricter, as this same
        // door must be the only one that obeys there.
        const Token answer = Obeying(*pair[0])[0];
        EXPECT_FALSE(OnAxis(answer, axis)) << "room 1 answers dOut";
        EXPECT_EQ(Obeying(*pair[1]), std::vector<Token>{answer}) << "room 2 answers dOut again";
        const Token c = pair[0]->Rule().Tokens()[6];
        EXPECT_EQ(pair[1]->GetColorForDirection(answer), c);

        // The second room's direction is child 1 and lies on the other axis.
        const auto starter = Play("Geometrist.EasySequenceStarter", seed);
        const Token a = starter[0]->Rule().Tokens()[0];
        // The draw is replayed by hand from the same seed. Child 0 is created and dropped so that
        // the children are made in the order 0, 1 before the direction is drawn.
        SeededRandomizer randomizer(seed);
        randomizer.CreateChild(0);
        // If the first rule names the vertical axis, for example, the expected word is drawn from
        // right and left.
        const Token expected = TokenExtensions::GetRandomDirectionInAxis(randomizer.CreateChild(1),
                                                                         TokenExtensions::GetOtherAxis(a));
        EXPECT_EQ(starter[1]->Rule().Tokens().back(), expected);

        // The one shuffled room keeps the order drawn at its first fetch.
        const auto shuffled =
            Generator("Geometrist.EasySequence3")->GenerateRoomSequence(SeededRandomizer(seed));
        // Both fetches go to the same generated room with different randomizers. That is why the
        // sequence is built directly here: playing it twice would not compare two fetches of one
        // room.
        EXPECT_EQ((*shuffled)[0]->GetRoom(SeededRandomizer(1))->Doors(),
                  (*shuffled)[0]->GetRoom(SeededRandomizer(2))->Doors());
    }
}

TEST(MissingDoorSequences, TheDoorTakenAwayIsWhereTheRulePoints)
{
    // Gathers each distinct layout seen over the seeds. The comparison after the loop then passes
    // only if all 300 seeds gave the same one.
    std::set<std::vector<Token>> onlyRight;
    for (int seed = 0; seed < 300; ++seed)
    {
        const DoorColors doors = Play("MissingDoor.Level2Sequence1", seed)[0]->Doors();
        // The order up, right, down, left must match that of the expected list below the loop.
        onlyRight.insert({doors.upColor, doors.rightColor, doors.downColor, doors.leftColor});

        const auto twins = Play("MissingDoor.Level1Sequence6", seed)[0];
        const std::vector<Token>& words = twins->Rule().Tokens();
        EXPECT_NE(words[1], words[4]) << "d2 is never d";

        const auto axes = Play("MissingDoor.Level0Sequence9", seed)[0];
        // A transparent colour marks a door that is not there, so this collects the directions
        // without a door.
        std::vector<Token> missing;
        for (Token direction : TokenExtensions::cardinalDirections)
            if (axes->GetColorForDirection(direction) == Token::transparent)
                missing.push_back(direction);
        // Has to be fatal, because the next check reads both elements by index.
        ASSERT_EQ(missing.size(), 2u);
        // Two different directions that are not opposite lie on different axes: up and left pass,
        // while up and down would fail.
        EXPECT_NE(missing[0], Opposite(missing[1])) << "one missing door on each axis";

        for (const char* id : {"MissingDoor.Level1Sequence8", "MissingDoor.Level2Sequence5"})
        {
            const auto rooms = Play(id, seed);
            // In both sequences the door that answers the first room is the one missing from the
            // last. The first room must have a single answer, or it would be unclear which door to
            // look for.
            const std::vector<Token> firstAnswer = Obeying(*rooms.front());
            ASSERT_EQ(firstAnswer.size(), 1u);
            EXPECT_EQ(rooms.back()->GetColorForDirection(firstAnswer[0]), Token::transparent) << id;
            EXPECT_EQ(rooms.front()->Doors(), DoorColors(Token::white)) << id;
        }
    }
    const std::vector<Token> rightOnly = {Token::transparent, Token::white, Token::transparent,
                                          Token::transparent};
    // Comparing whole sets also rejects a second layout that turned up for just one seed.
    EXPECT_EQ(onlyRight, std::set<std::vector<Token>>{rightOnly});
}

TEST(RainbowSequences, TheRainbowDoorStandsWhereTheLayoutPutsIt)
{
    for (int seed = 0; seed < 300; ++seed)
    {
        const auto starter = Play("Rainbow.EasyStarter", seed);
        // The first room's answer gives the side of the rainbow door. In the second room that door
        // has to stand on the facing side, so up in room 1 means down in room 2.
        const Token d = Obeying(*starter[0])[0];
        EXPECT_TRUE(d == Token::up || d == Token::down);
        EXPECT_EQ(starter[0]->GetColorForDirection(d), Token::rainbow);
        EXPECT_EQ(starter[1]->GetColorForDirection(Opposite(d)), Token::rainbow);
        EXPECT_EQ(CountDoors(*starter[1], Token::rainbow), 1) << "the c2 door never covers the rainbow door";

        const auto noColour = Play("Rainbow.EasySequence2", seed)[0];
        const Token c = noColour->Rule().Tokens()[0];
        // The rule names a colour that no door shows, so the answer can't be found by looking for
        // that colour.
        EXPECT_EQ(CountDoors(*noColour, c), 0);
        EXPECT_EQ(CountDoors(*noColour, Token::rainbow), 1);
        EXPECT_EQ(CountDoors(*noColour, noColour->TokenColors()[0]), 1)
            << "the word is inked in a door's colour";

        // Rooms that repeat another's picks with more negations show its doors and its answer.
        for (const std::vector<const char*>& group :
             {std::vector<const char*>{"Rainbow.EasySequence1", "Rainbow.NormalSequence1",
                                       "Rainbow.NormalSequence5"},
              std::vector<const char*>{"Rainbow.NormalSequence4", "Rainbow.HardSequence1",
                                       "Rainbow.HardSequence4"},
              std::vector<const char*>{"Rainbow.EasySequence5", "Rainbow.HardSequence3"}})
        {
            // The first id of a group is the model for the rest. It also goes through the loop
            // itself, where a second play with the same seed has to repeat the first.
            const auto model = Play(group[0], seed)[0];
            for (const char* id : group)
            {
                const auto room = Play(id, seed)[0];
                EXPECT_EQ(room->Doors(), model->Doors()) << id;
                EXPECT_EQ(Obeying(*room), Obeying(*model)) << id;
            }
        }

        const auto adjacent = Play("Rainbow.HardSequence2", seed)[0];
        EXPECT_EQ(CountDoors(*adjacent, Token::rainbow), 2);
        // Ruling out the named direction and its opposite leaves the other axis: if the rule names
        // up, the answer must be right or left.
        const Token named = adjacent->Rule().Tokens()[3];
        const Token answer = Obeying(*adjacent)[0];
        EXPECT_NE(answer, named);
        EXPECT_NE(answer, Opposite(named)) << "the two rainbow doors are adjacent";
    }
}

// Each row names a sequence, the index of one of its rooms and whether that room's answers are
// rainbow doors. Every row is played with 200 seeds, and all obeying doors are checked, not just
// the first.
TEST(RainbowSequences, TheAnswerIsTheRainbowDoorExactlyWhenTheRuleAsksForColours)
{
    struct Case
    {
        const char* id;
        std::size_t room;
        bool answerIsRainbow;
    };
    const std::vector<Case> cases = {
        {"Rainbow.EasyStarter", 0, true},      {"Rainbow.EasyStarter", 1, true},
        {"Rainbow.EasySequence1", 0, true},    {"Rainbow.EasySequence2", 0, true},
        {"Rainbow.EasySequence3", 0, false},   {"Rainbow.EasySequence4", 0, false},
        {"Rainbow.EasySequence5", 0, false},   {"Rainbow.EasySequence6", 0, false},
        {"Rainbow.EasySequence7", 0, true},    {"Rainbow.NormalSequence1", 0, true},
        {"Rainbow.NormalSequence2", 0, false}, {"Rainbow.NormalSequence4", 0, false},
        {"Rainbow.NormalSequence5", 0, true},  {"Rainbow.HardSequence1", 0, false},
        {"Rainbow.HardSequence2", 0, true},    {"Rainbow.HardSequence3", 0, false},
        {"Rainbow.HardSequence4", 0, false},
    };
    for (const Case& example : cases)
        for (int seed = 0; seed < 200; ++seed)
        {
            const auto room = Play(example.id, seed)[example.room];
            const std::vector<Token> answers = Obeying(*room);
            // With no answers the loop below would run zero times and the row would pass without a
            // check.
            ASSERT_FALSE(answers.empty()) << example.id;
            for (Token answer : answers)
                EXPECT_EQ(room->GetColorForDirection(answer) == Token::rainbow, example.answerIsRainbow)
                    << example.id << " seed " << seed;
        }
    // A plain door has no colour, so it obeys a negated colour.
    for (int seed = 0; seed < 50; ++seed)
    {
        const auto plain = Play("Rainbow.EasySequence3", seed)[0];
        EXPECT_EQ(plain->GetColorForDirection(Obeying(*plain)[0]), Token::white);
    }
}

TEST(OmniRuleSequences, TheLayoutsOnTheRuleAxisLeaveOneAnswerOppositeTheRainbowDoor)
{
    bool sawVertical = false;
    for (int seed = 0; seed < 200; ++seed)
    {
        const auto sequence =
            Generator("OmniRule.OmniExtra5_1")->GenerateRoomSequence(SeededRandomizer(seed));
        // The words are copied, so they stay usable after the fetched room is gone. The axis found
        // in this fetch is then held against all later fetches, which must keep to the same rule.
        const auto rule = (*sequence)[0]->GetRoom(SeededRandomizer(0))->Rule().Tokens();
        // The axis stands in one of two places. It is the second word if the rule starts with NOT
        // and an axis; in any other case it is the fifth.
        const Token axis = rule[0] == NOT && (rule[1] == Token::vertical || rule[1] == Token::horizontal)
                               ? rule[1]
                               : rule[4];
        for (int fetch = 0; fetch < 5; ++fetch)
        {
            // Five fetches per seed with a step of 7 never share a randomizer seed: seed 2 uses 14
            // to 18 and seed 3 starts at 21.
            const auto room = (*sequence)[0]->GetRoom(SeededRandomizer(seed * 7 + fetch));
            const std::vector<Token> answer = Obeying(*room);
            ASSERT_EQ(answer.size(), 1u);
            EXPECT_EQ(room->GetColorForDirection(Opposite(answer[0])), Token::rainbow);
            // With a vertical axis the answer is right or left, and the rainbow door opposite it
            // lies on the horizontal axis too.
            EXPECT_FALSE(OnAxis(answer[0], axis));
            sawVertical = sawVertical || axis == Token::vertical;
        }

        // With the coin flip true the rule asks for the axis and the colour, so the rainbow door obeys.
        const auto fourth = Generator("OmniRule.OmniExtra5_4")->GenerateRoomSequence(SeededRandomizer(seed));
        const auto first = (*fourth)[0]->GetRoom(SeededRandomizer(seed));
        // The flip can't be read from the room, so the length of the rule stands in for it: seven
        // words mean true.
        const bool flipTrue = first->Rule().Tokens().size() == 7;
        const Token answer = Obeying(*first)[0];
        EXPECT_EQ(first->GetColorForDirection(answer) == Token::rainbow, flipTrue) << seed;

        const auto third = Play("OmniRule.OmniExtra5_3", seed);
        const std::size_t words = third[0]->Rule().Tokens().size();
        EXPECT_TRUE(words == 8 || words == 6);
        // Each word needs its own ink colour, whichever of the two lengths was drawn.
        EXPECT_EQ(third[0]->TokenColors().size(), words);
    }
    // Makes sure that the checks above have met the vertical axis at least once in the 200 seeds.
    EXPECT_TRUE(sawVertical);
    EXPECT_EQ(Generator("OmniRule.Test")->Length(), 2);
}
