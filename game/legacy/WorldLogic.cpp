// The logic pools: two parts joined by `and` or `or`, with doors that make one reading right.
#include "game/legacy/WorldLogic.h"

#include "game/legacy/LegacyPools.h"
#include "game/levels/RoomRule.h"
#include "game/levels/RoomSequenceFromFunction.h"
#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using namespace Levels::Generation;
using Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;

// Fills a new pool for each of three levels, mostly from constant recipes that
// LegacyPools::Generated turns into pool entries. A recipe first names its draws, such as
// `c2:colour-c` for a colour other than c, and its rooms then use those names in both the rule and
// the door list, so words and doors agree whatever comes out. Rooms of one recipe share the draws.
// One entry of level 0 is built by a function instead, which makes its own draws and then paints
// the door that satisfies them.
const SequenceRecipe logicLevel0Opening{
    "WorldLogic.level0.opening",
    {},
    2,
    {},
    "d:direction c:colour _:direction x1:colour-c x2:colour-c x3:colour-c",
    {{"d or opp(d)", "", "random"}, {"c and up", "", "fixed c x1 x2 x3"}}};
// One room is added: the doors follow whichever part is a colour.
const SequenceRecipe logicLevel0EitherToken{"WorldLogic.level0.eitherToken",
                                            {},
                                            1,
                                            {},
                                            "t1:any t2:any-t1",
                                            {{"t1 or t2", "", "atLeastOne t1", "colour(t1)"},
                                             {"t1 or t2", "", "atLeastOne t2", "!colour(t1)&colour(t2)"},
                                             {"t1 or t2", "", "random", "!colour(t1)&!colour(t2)"}}};

// Two negations cancel, so `c and not not c` asks for a c door in both halves and the door text
// has to supply one. `not not c or d` is the reverse case: `random except c` keeps c off the
// doors, which leaves d as the half that can be met. `not d and not opp(d)` leaves the two sides:
// with d up, up and down are out, left and right remain.
const SequenceRecipe logicLevel1Recipes[] = {
    {"WorldLogic.level1.fixedRight",
     {},
     1,
     {},
     "_:direction c:colour",
     {{"c and not not c", "", "fixed white c white white"}}},
    {"WorldLogic.level1.colour", {}, 1, {}, "c:colour", {{"c and not not c", "", "atLeastOne c"}}},
    {"WorldLogic.level1.direction", {}, 1, {}, "d:direction", {{"d and not not d", "", "random"}}},
    {"WorldLogic.level1.twoColours",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"not not c or c2", "", "onlyOne c"}}},
    {"WorldLogic.level1.colourOrDirection",
     {},
     1,
     {},
     "d:direction c:colour",
     {{"not not c or d", "", "random except c"}}},
    {"WorldLogic.level1.neitherWay", {}, 1, {}, "d:direction", {{"not d and not opp(d)", "", "random"}}},
};

// The door lists decide how many answers are left. `not c or not c2` on c c c2 c2 accepts every
// door, since no door is both colours; `not not c2 or not c` on c c c white accepts only the white
// one. In oneDoor, b differs from d and is the single door without c, so it alone passes both
// halves.
const SequenceRecipe logicLevel2Recipes[] = {
    {"WorldLogic.level2.opening",
     {},
     2,
     {},
     "c:colour c2:colour-c",
     {{"not c or not c2", "", "fixed c c c2 c2"}, {"not not c2 or not c", "", "fixed c c c white"}}},
    {"WorldLogic.level2.shuffled",
     {},
     2,
     {},
     "c:colour c2:colour-c",
     {{"not not c", "", "shuffle c c c2 c2"}, {"not not c", "", "shuffle c c c white"}}},
    {"WorldLogic.level2.oneDoor",
     {},
     1,
     {},
     "c:colour d:direction b:direction-d x:colour-c",
     {{"not d and not c", "", "fixed c b=x"}}},
    {"WorldLogic.level2.three",
     {},
     3,
     {},
     "c:colour c2:colour-c",
     {{"not not c and not c2", "", "shuffle c c2 c2 c2"},
      {"not c2 and not not c", "", "shuffle c c c c2"},
      {"not not not c", "", "shuffle c c c c2"}}},
};

// t and a, where the door the direction word names shows the colour word: which of the two is drawn
// last depends on the kind of t, which the notation cannot branch a draw on.
std::shared_ptr<RoomSequence> TokenAndMatchingDoor(Maths::Randomization::SeededRandomizer _randomizer)
{
    // t settles the shape of the room: a colour is joined to a direction, a direction to a colour,
    // so the rule never joins two words of one kind.
    const Token t = TokenExtensions::GetRandomDirectionOrColor(_randomizer.CreateChild(-1), Token::nothing);
    DoorColors doors(Token::white);
    // The random colours go on before the match is written. Painted afterwards, they could cover
    // the one door that satisfies both words.
    for (Token door : TokenExtensions::cardinalDirections)
        doors.Set(door, TokenExtensions::GetRandomColor(_randomizer.CreateChild(-1)));
    Token a = Token::up;
    if (TokenExtensions::ExGetTokenType(t) == TokenType::color)
    {
        a = TokenExtensions::GetRandomDirection(_randomizer.CreateChild(-1));
        // With t red and a left, the left door turns red and the rule reads `red and left`.
        // Another red door does no harm, because the direction still rules it out.
        doors.Set(a, t);
    }
    else
    {
        a = TokenExtensions::GetRandomColor(_randomizer.CreateChild(-1));
        // Here t is the direction: with t down and a blue, the down door turns blue.
        doors.Set(t, a);
    }
    auto rule = std::make_shared<const RoomRule>(std::vector<Token>{t, Token::and_, a});
    return std::make_shared<RoomSequence>(std::make_shared<RoomDescription>(rule, doors));
}
} // namespace

Pool WorldLogic::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    pool->AddSequence(LegacyPools::Generated(logicLevel0Opening));
    pool->AddSequence(LegacyPools::Generated(logicLevel0EitherToken));
    // Passes the function itself, not its result: no room is drawn here, as no generator is handed
    // over with it.
    pool->AddSequence(std::make_shared<RoomSequenceFromFunction>(&TokenAndMatchingDoor, 1));
    return pool;
}

// The loop takes the whole table in order, so a new row becomes an entry without a change here.
Pool WorldLogic::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : logicLevel1Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

// Four entries with eight rooms between them: 2, 2, 1 and 3.
Pool WorldLogic::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : logicLevel2Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
