// Worked examples of the colour, colour-token, nothing, screenshot, impossible, logic and then sequences:
// given picks and the rooms they must give.
#include "CatalogueTestSupport.h"

#include <set>

using namespace CatalogueTest;

namespace
{
// Picks drawn as the sequence functions draw them: pick k from child k of one randomizer.
struct Picks
{
    explicit Picks(int _seed) : randomizer(_seed) {}
    // Each call uses up one child number, even if the caller drops the result. A test must
    // therefore repeat every pick the recipe makes, in order, including those it has no use for.
    SeededRandomizer Next() { return randomizer.CreateChild(drawn++); }
    // Exclusions narrow the choice of colours but still cost exactly one child.
    Token Colour(std::initializer_list<Token> _excluded = {})
    {
        return TokenExtensions::GetRandomColor(Next(), false, std::vector<Token>(_excluded));
    }
    Token Direction() { return TokenExtensions::GetRandomDirection(Next()); }
    Token Axis() { return TokenExtensions::GetRandomAxis(Next()); }
    // The result can also be Token::nothing, so callers must not take it for a door or a colour
    // without checking.
    Token DirectionOrColour(std::optional<Token> _excluded = {})
    {
        return TokenExtensions::GetRandomDirectionOrColor(Next(), _excluded);
    }

    SeededRandomizer randomizer;
    // Number of the child that the next pick takes.
    int drawn = 0;
};

// Returns the lowest seed for which _wanted holds. If none below 100000 does, the test is marked
// as failed and 0 is returned, so the caller carries on with a seed that does not fit.
template <class Wanted> int SeedWhere(Wanted _wanted)
{
    for (int seed = 0; seed < 100000; ++seed)
    {
        // Made anew for each seed so that the picks start at child 0 again. A predicate may stop
        // halfway through its picks, since this object is dropped afterwards.
        Picks picks(seed);
        if (_wanted(picks))
            return seed;
    }
    ADD_FAILURE() << "no seed draws the wanted picks";
    return 0;
}

DoorColors Doors(Token _up, Token _right, Token _down, Token _left)
{
    return DoorColors(_up, _right, _down, _left);
}
} // namespace

TEST(ColourSequences, Level0Sequence3KeepsItsFirstColourOnTheUpDoorAndLetsTheOthersRepeatIt)
{
    const Token red = Token::red, blue = Token::blue, green = Token::green;
    const int seed = SeedWhere(
        [&](Picks& _picks)
        {
            // The && chain runs from left to right, which ties the four picks to children 0, 1, 2
            // and 3. The repeated red is wanted: it makes a second door share the rule's colour.
            return _picks.Colour() == red && _picks.Colour() == red && _picks.Colour() == blue &&
                   _picks.Colour() == green;
        });
    const auto rooms = Play("Colors.Level0Sequence3", seed);
    ASSERT_EQ(rooms.size(), 3u);
    // The first pick is the up door and the next three are right, down and left, so red, red,
    // blue, green appear in the order drawn.
    EXPECT_EQ(rooms[0]->Doors(), Doors(red, red, blue, green));
    EXPECT_EQ(Obeying(*rooms[0]), (std::vector<Token>{Token::up, Token::right}));
    for (int s = 0; s < 300; ++s)
    {
        const auto played = Play("Colors.Level0Sequence3", s);
        // Read from the room instead of from the picks, so this loop holds for any seed.
        const Token c = played[0]->Rule().Tokens()[0];
        EXPECT_EQ(played[1]->Doors().upColor, c);
        // At least one door must show c and at least one must not, which leaves 1 to 3.
        EXPECT_GE(CountDoors(*played[2], c), 1) << s;
        EXPECT_LE(CountDoors(*played[2], c), 3) << s << ": x is never c";
    }
}

TEST(ColourSequences, RoomsThatShareARoomObjectOrAPatternShowTheirDoorsAsWritten)
{
    for (int seed = 0; seed < 200; ++seed)
    {
        // Generated by hand because Play returns only the fetched descriptions, while this check
        // needs the room objects in the sequence.
        const auto sequence =
            Generator("Colors.Level0Sequence4")->GenerateRoomSequence(SeededRandomizer(seed));
        ASSERT_EQ(sequence->Length(), 3);
        EXPECT_EQ((*sequence)[0], (*sequence)[1]) << "the second room is the first room object again";
        const auto first = (*sequence)[0]->GetRoom(SeededRandomizer(seed + 1));
        // The same object is fetched with a different seed, so equal doors show that the fetch
        // does not redraw them.
        const auto second = (*sequence)[1]->GetRoom(SeededRandomizer(seed + 2));
        EXPECT_EQ(first->Doors(), second->Doors());

        const auto rooms = Play("Colors.Level1Sequence3", seed);
        // The third rule word is the colour being counted, and exactly one door may carry it.
        EXPECT_EQ(CountDoors(*rooms[1], rooms[1]->Rule().Tokens()[2]), 1);
    }
}

TEST(ColourTokenSequences, TheColourOfThePickDecidesWhichChildInksTheWord)
{
    int colourSeeds = 0;
    int otherSeeds = 0;
    for (int seed = 0; seed < 300; ++seed)
    {
        Picks picks(seed);
        const Token t = picks.DirectionOrColour();
        const bool colour = TokenExtensions::ExGetTokenType(t) == TokenType::color;
        // A colour t makes the recipe draw a second colour from child 1, which moves the ink to
        // child 2. For any other t the ink is child 1. Without this extra pick the expected ink
        // would be wrong for the colour seeds only.
        if (colour)
            picks.Colour({t});
        const Token ink = picks.Colour();
        // Copies the shared pointer out of the temporary vector, so the room stays alive after
        // this statement.
        const auto room = Play("ColorTokens.Level0Sequence3", seed)[0];
        EXPECT_EQ(room->Rule().Tokens(), (std::vector<Token>{NOT, t}));
        EXPECT_EQ(room->TokenColors(), (std::vector<Token>{ink, ink})) << seed;
        (colour ? colourSeeds : otherSeeds)++;
    }
    // Both counters must have moved, otherwise the 300 seeds would have tested only one of the two
    // branches.
    EXPECT_GT(colourSeeds, 0);
    EXPECT_GT(otherSeeds, 0);

    const int seed = SeedWhere([](Picks& _picks) { return _picks.DirectionOrColour() == Token::nothing; });
    Picks picks(seed);
    // The search used its own Picks, so child 0 is drawn again here to bring the next colour to
    // child 1.
    picks.DirectionOrColour();
    const auto waiting = Play("ColorTokens.Level0Sequence2", seed)[0];
    EXPECT_EQ(waiting->Rule().Tokens(), std::vector<Token>{Token::nothing});
    EXPECT_EQ(waiting->TokenColors(), std::vector<Token>{picks.Colour()});
    EXPECT_EQ(CountDoors(*waiting, Token::white), 0) << "random coloured doors";
}

TEST(ColourTokenSequences, TwoColourLayoutsFillTheDoorsBesideTheDrawnAxisInDoorOrder)
{
    struct Case
    {
        const char* id;
        Token d;
        // Doors as they must appear. The table can name fixed colours because the seed search
        // below insists on red and blue.
        Token up, right, down, left; // c or c2, written with red for c and blue for c2
        Token answer;
    };
    const Token c = Token::red, c2 = Token::blue;
    // The drawn door and its opposite get different colours, and the two doors beside them take c,
    // then c2, in door order. For left, up gets c and down c2. The answer is the door beside the
    // axis that shares the drawn door's colour: left is c, so up.
    const std::vector<Case> cases = {
        {"ColorTokens.Level1Sequence5", Token::up, c, c, c2, c2, Token::right},
        {"ColorTokens.Level1Sequence5", Token::left, c, c2, c2, c, Token::up},
        {"ColorTokens.Level2Sequence4", Token::down, c, c, c2, c2, Token::left},
    };
    for (const Case& example : cases)
    {
        // The order of the picks is part of the example: c from child 0, c2 from child 1 without
        // c, and the direction from child 2.
        const int seed = SeedWhere(
            [&](Picks& _picks)
            { return _picks.Colour() == c && _picks.Colour({c}) == c2 && _picks.Direction() == example.d; });
        const auto room = Play(example.id, seed)[0];
        EXPECT_EQ(room->Doors(), Doors(example.up, example.right, example.down, example.left)) << example.id;
        EXPECT_EQ(Obeying(*room), std::vector<Token>{example.answer}) << example.id;
    }
}

TEST(NothingSequences, TheDrillEndsOnABareNothingRoomAndTheOneRoomProvidersAreFixed)
{
    const auto drill = Generator("Nothing.Level0Sequence4");
    EXPECT_EQ(drill->Length(), 5);
    for (int seed = 0; seed < 20; ++seed)
    {
        const auto rooms = Play("Nothing.Level0Sequence4", seed);
        ASSERT_EQ(rooms.size(), 5u);
        EXPECT_TRUE(rooms[4]->IsNothingRule());
        // The room before the last must still be something else, so the bare rule comes as the end
        // of the drill.
        EXPECT_FALSE(rooms[3]->IsNothingRule());
    }
    // The trailing underscore belongs to the first id; the lookup finds nothing without it.
    for (const char* id :
         {"Nothing.Nothing_", "Nothing.NotNothing", "Nothing.NotNotNothing", "Nothing.NotNotNotNothing"})
    {
        const auto generator = Generator(id);
        auto* fixed = dynamic_cast<RoomSequence*>(generator.get());
        ASSERT_NE(fixed, nullptr) << id;
        // Getting the same pointer back shows that the generator is itself the finished sequence
        // and that the seed plays no part.
        EXPECT_EQ(fixed->GenerateRoomSequence(SeededRandomizer(4)).get(), fixed) << id;
    }
    EXPECT_TRUE(Play("Nothing.Nothing_", 0)[0]->IsNothingRule());
}

TEST(ScreenshotSequences, ShowTheSameRoomInEveryPlay)
{
    struct Case
    {
        const char* id;
        std::vector<Token> rule;
        DoorColors doors;
        // One entry per rule word. Token::up is no colour here but the default value 0, which
        // words without a colour keep in the first example.
        std::vector<Token> ink;
        std::vector<Token> obeying;
    };
    // In the first room up, right and down obey through "not left" and left obeys through blue, so
    // all four doors are good. In the second the door must be red and not down, which leaves only
    // left.
    const std::vector<Case> cases = {
        {"ScreenshotsSequences.ScreenshotConcept",
         {NOT, Token::left, OR, Token::blue},
         Doors(Token::green, Token::yellow, Token::red, Token::blue),
         {Token::up, Token::up, Token::up, Token::blue},
         {Token::up, Token::right, Token::down, Token::left}},
        {"ScreenshotsSequences.ScreenshotGameOver",
         {NOT, Token::down, AND, Token::red},
         Doors(Token::green, Token::blue, Token::yellow, Token::red),
         {Token::white, Token::white, Token::white, Token::blue},
         {Token::left}},
    };
    for (const Case& example : cases)
        for (int seed = 0; seed < 20; ++seed)
        {
            const auto room = Play(example.id, seed)[0];
            EXPECT_EQ(room->Rule().Tokens(), example.rule);
            EXPECT_EQ(room->Doors(), example.doors);
            EXPECT_EQ(room->TokenColors(), example.ink) << example.id;
            EXPECT_EQ(Obeying(*room), example.obeying);
            // Neither rule mentions nothing, so staying put must not count as an answer.
            EXPECT_FALSE(room->IsValid(Token::nothing));
        }
}

TEST(ImpossibleSequences, AnUnusedFirstDirectionStillShiftsEveryLaterPick)
{
    for (int seed = 0; seed < 200; ++seed)
    {
        Picks picks(seed);
        // Drawn and dropped: no room shows this direction, but it takes child 0. The colours c, c2
        // and c3 therefore come from children 1, 2 and 3, and d from child 4.
        picks.Direction();
        const Token c = picks.Colour();
        const Token c2 = picks.Colour({c});
        // Excluding both earlier colours gives the word an ink that matches neither the colour it
        // names nor the doors.
        const Token c3 = picks.Colour({c, c2});
        const Token d = picks.Direction();
        const auto rooms = Play("Impossible.Level0Sequence1", seed);
        EXPECT_EQ(rooms[0]->Rule().Tokens(), std::vector<Token>{c});
        EXPECT_EQ(rooms[0]->TokenColors(), std::vector<Token>{c3});
        // All four doors carry c2, which was drawn without c, so no door can satisfy a rule that
        // asks for c.
        EXPECT_EQ(rooms[0]->Doors(), DoorColors(c2));
        // No door lies in two opposite directions, so joining d and its opposite with "and" leaves
        // no solution.
        EXPECT_EQ(rooms[1]->Rule().Tokens(),
                  (std::vector<Token>{d, AND, TokenExtensions::ExGetOppositeDirection(d)}));
        EXPECT_EQ(CountDoors(*rooms[1], Token::white), 1) << "one plain door among three coloured ones";
    }
}

TEST(ImpossibleSequences, TheOddDoorStandsAtTheDrawnPlaceAndFourEqualDoorsStayEqual)
{
    for (int seed = 0; seed < 200; ++seed)
    {
        Picks axisPicks(seed);
        // This sequence draws an axis before its colours, so c and c2 are children 1 and 2. The
        // sequences checked further down begin with the colour, which is why they get a second
        // Picks from the same seed.
        axisPicks.Axis();
        const Token c = axisPicks.Colour();
        const Token c2 = axisPicks.Colour({c});
        const auto sixth =
            Generator("Impossible.Level1Sequence6")->GenerateRoomSequence(SeededRandomizer(seed));
        const auto shown = (*sixth)[0]->GetRoom(SeededRandomizer(1));
        EXPECT_EQ(CountDoors(*shown, c), 3);
        EXPECT_EQ(CountDoors(*shown, c2), 1);
        // Fetching the same room with seeds 1 and 99 must give the same doors, so the odd door's
        // place is settled when the sequence is generated.
        EXPECT_EQ((*sixth)[0]->GetRoom(SeededRandomizer(99))->Doors(), shown->Doors()) << "fixed doors";

        Picks picks(seed);
        const Token colour = picks.Colour();
        const Token odd = picks.Colour({colour});
        const Token d = picks.Direction();
        // The odd colour must stand on the door named by the third pick, not merely somewhere in
        // the room.
        EXPECT_EQ(Play("Impossible.Level2Sequence3", seed)[0]->GetColorForDirection(d), odd);
        for (const char* id : {"Impossible.Level2Sequence1", "Impossible.Level2Sequence2"})
            EXPECT_EQ(Play(id, seed)[0]->Doors(), DoorColors(colour)) << id;
    }
}

TEST(LogicSequences, FixedLayoutsKeepTheAnswerInOnePlace)
{
    for (int seed = 0; seed < 200; ++seed)
    {
        Picks picks(seed);
        // Directions take children 0 and 2 without being checked here. The rule colour is child 1,
        // and the right, down and left doors are children 3, 4 and 5.
        picks.Direction();
        const Token c = picks.Colour();
        picks.Direction();
        // The three other doors exclude only c. They may repeat one another, but the up door stays
        // the only one with the rule's colour.
        const Token c2 = picks.Colour({c});
        const Token c3 = picks.Colour({c});
        const Token c4 = picks.Colour({c});
        const auto first = Play("Logic.Level0Sequence1", seed);
        EXPECT_EQ(first[1]->Rule().Tokens(), (std::vector<Token>{c, AND, Token::up}));
        EXPECT_EQ(first[1]->Doors(), Doors(c, c2, c3, c4));
        EXPECT_EQ(Obeying(*first[1]), std::vector<Token>{Token::up});

        Picks unused(seed);
        // The unused direction again takes child 0, so the colour of the right door is child 1.
        unused.Direction();
        const Token colour = unused.Colour();
        EXPECT_EQ(Play("Logic.Level1Sequence1", seed)[0]->Doors(),
                  Doors(Token::white, colour, Token::white, Token::white));
        EXPECT_EQ(Obeying(*Play("Logic.Level2Sequence1", seed)[1]), std::vector<Token>{Token::left});
    }
}

TEST(LogicSequences, FreelyDrawnWordsFollowTheirKind)
{
    std::set<Token> firstWords;
    bool waitingWithADirection = false;
    for (int seed = 0; seed < 1000; ++seed)
    {
        const auto chosen = Play("Logic.Level0Sequence3", seed)[0];
        firstWords.insert(chosen->Rule().Tokens()[0]);

        const auto either = Play("Logic.Level0Sequence2", seed)[0];
        const std::vector<Token>& words = either->Rule().Tokens();
        // Picks out the rooms that offer nothing or a real direction. Token::nothing as the third
        // word is ruled out because it names no door to compare with.
        if (words[0] == Token::nothing && TokenExtensions::ExGetTokenType(words[2]) == TokenType::direction &&
            words[2] != Token::nothing)
        {
            // Remembers that such a room was met; without the flag the two checks below could be
            // skipped for every seed unnoticed.
            waitingWithADirection = true;
            // Either side of the rule is enough, so waiting is right and so is the one named door.
            EXPECT_TRUE(either->IsValid(Token::nothing));
            EXPECT_EQ(Obeying(*either), std::vector<Token>{words[2]});
        }

        const auto fourth = Play("Logic.Level1Sequence4", seed)[0];
        const int obeying = static_cast<int>(Obeying(*fourth).size());
        EXPECT_GE(obeying, 1);
        EXPECT_LE(obeying, 4);
    }
    EXPECT_EQ(firstWords.count(Token::nothing), 0u) << "a draw of nothing becomes red";
    // Four directions and four colours make 8 possible first words, and 1000 seeds must show them
    // all.
    EXPECT_EQ(firstWords.size(), 8u);
    EXPECT_TRUE(waitingWithADirection);
}

TEST(ThenSequences, CarriedRoomsHideTheWordsAlreadyReadAndKeepTheirPlaces)
{
    std::set<std::vector<Token>> drawnRules;
    for (int seed = 0; seed < 200; ++seed)
    {
        // Gathers the rules over all seeds, so the set would grow past two if any word depended on
        // the seed.
        for (const auto& room : Play("Then.Level0Sequence3", seed))
            drawnRules.insert(room->Rule().Tokens());

        Picks picks(seed);
        const Token ax = picks.Axis();
        // Child 1 is passed over. The axis is child 0, d1 on that axis is child 2, and d2 off it
        // is child 3.
        picks.Next();
        const Token d1 = TokenExtensions::GetRandomDirectionInAxis(picks.Next(), ax);
        const Token d2 = TokenExtensions::GetRandomDirectionNotInAxis(picks.Next(), ax);
        const auto axes = Play("Then.level2sequence5", seed);
        EXPECT_EQ(axes[0]->GetColorForDirection(d1), Token::transparent);
        EXPECT_EQ(axes[0]->GetColorForDirection(d2), Token::transparent);
        // Both doors were transparent in the first room, but only d2 obeys the rule carried into
        // the second.
        EXPECT_EQ(Obeying(*axes[1]), std::vector<Token>{d2});
        // Parentheses make this three transparent entries, one for each word that is now hidden.
        EXPECT_EQ(axes[1]->TokenColors(), std::vector<Token>(3, Token::transparent));

        const auto fourth = Play("Then.Level2Sequence4", seed);
        EXPECT_EQ(Obeying(*fourth[1]), std::vector<Token>{Token::up});

        const auto sixth = Play("Then.Level0Sequence6", seed);
        // Checks both ways at once: each visible door must obey and each transparent door must
        // not.
        for (Token direction : TokenExtensions::cardinalDirections)
            EXPECT_EQ(sixth[1]->Rule().IsGood(direction, sixth[1]->GetColorForDirection(direction)),
                      sixth[1]->GetColorForDirection(direction) != Token::transparent);
    }
    EXPECT_EQ(drawnRules.size(), 2u) << "Level0Sequence3 draws nothing";
    // Ids are matched by case: Level2Sequence5 has no provider, while the level2sequence5 played
    // above does.
    for (const char* id : {"Then.Level1Sequence6", "Then.Level2Sequence5", "Then.Level2Sequence6"})
        EXPECT_EQ(RoomSequenceProviders::TryGetProvider(id), nullptr) << id;
}
