// The missing-door pools: rooms where the named door is often the absent one, so waiting is right.
#include "game/legacy/WorldMissingDoor.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;

// Fills a new pool for each level from recipes that each hold at least one room with a
// transparent, that is missing, door. `fixed white d=transparent` paints all doors and then
// overrides one: with d right, only the right door is gone. If the rule needs that door the answer
// is to wait; if it does not, another door still fits. The middle text of a room gives one ink per
// word, often the colour the word does not name. Levels 0 and 2 add their whole table, while level
// 1 picks rows by index to place its repeated entries between them.
const SequenceRecipe missingDoorLevel0Recipes[] = {
    {"WorldMissingDoor.level0.opening", {}, 1, {}, "", {{"right", "", "fixed white right=transparent"}}},
    {"WorldMissingDoor.level0.named", {}, 1, {}, "d:direction", {{"d", "", "fixed white d=transparent"}}},
    {"WorldMissingDoor.level0.notNamed",
     {},
     1,
     {},
     "d:direction",
     {{"not d", "", "fixed white opp(d)=transparent"}}},
    {"WorldMissingDoor.level0.notColour",
     {},
     1,
     {},
     "c:colour",
     {{"not c", "white c", "shuffle c c c transparent"}}},
    {"WorldMissingDoor.level0.eitherWay",
     {},
     1,
     {},
     "d:direction",
     {{"d or opp(d)", "", "fixed white d=transparent"}}},
    {"WorldMissingDoor.level0.swappedInks",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"c or c2", "c2 c2 c", "shuffle c2 c2 c2 transparent"}}},
    {"WorldMissingDoor.level0.noDoor", {}, 1, {}, "_:direction", {{"not nothing", "", "fixed transparent"}}},
    {"WorldMissingDoor.level0.onlyDoor",
     {},
     1,
     {},
     "d:direction c:colour",
     {{"d and not c", "c c white c", "fixed transparent d=c"}}},
};

// After the negations cancel, either of two opposite doors will do. With d up, the up door is
// missing and down is the one left to take, so a missing door does not mean waiting here.
const SequenceRecipe missingDoorLevel1EitherWay{
    "WorldMissingDoor.level1.eitherWay",
    {},
    1,
    {},
    "d:direction",
    {{"not not d or not not opp(d)", "", "fixed white d=transparent"}}};
// The only two doors present are the two the rule forbids. With d up and d2 left, right and down
// would fit the words but are missing, so waiting is right.
const SequenceRecipe missingDoorLevel1TwoPlain{
    "WorldMissingDoor.level1.twoPlain",
    {},
    1,
    {},
    "d:direction d2:direction-d",
    {{"not d and not d2", "", "fixed transparent d=white d2=white"}}};
// level1 reads these rows by position, 0 to 3, so a row inserted in between shifts the later ones
// and a row at the end is not added by itself. In the drill, going d answers the first two rooms;
// the third still means d, but its door is gone.
const SequenceRecipe missingDoorLevel1Recipes[] = {
    {"WorldMissingDoor.level1.opening",
     {},
     1,
     {},
     "",
     {{"not not right", "", "fixed white right=transparent"}}},
    {"WorldMissingDoor.level1.named",
     {},
     1,
     {},
     "d:direction",
     {{"not not d", "", "fixed white d=transparent"}}},
    {"WorldMissingDoor.level1.colours",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"not not c or not not c2", "c2 white c2 c2 c c c", "shuffle c2 c2 c2 transparent"}}},
    {"WorldMissingDoor.level1.drill",
     {},
     3,
     {},
     "d:direction",
     {{"d", "", "plain"}, {"not opp(d)", "", "plain"}, {"not not d", "", "fixed white d=transparent"}}},
};

// Three negations count as one. `not not not right` with right as the only door leaves nothing to
// enter, while `not not not d` with opp(d) missing still leaves the two side doors. The drill
// shows the same words twice, and only the lost door turns the answer from going d to waiting. In
// twoColours both visible doors are right: the c door is not c2, and the c2 door is not c.
const SequenceRecipe missingDoorLevel2Recipes[] = {
    {"WorldMissingDoor.level2.opening",
     {},
     1,
     {},
     "",
     {{"not not not right", "", "fixed transparent right=white"}}},
    {"WorldMissingDoor.level2.notNamed",
     {},
     1,
     {},
     "d:direction",
     {{"not not not d", "", "fixed white opp(d)=transparent"}}},
    {"WorldMissingDoor.level2.inkOnNoDoor",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"not not not c", "c2 c2 c2 c2", "shuffle c transparent transparent transparent"}}},
    {"WorldMissingDoor.level2.orOpposite",
     {},
     1,
     {},
     "d:direction",
     {{"d or not not not opp(d)", "", "fixed white d=transparent"}}},
    {"WorldMissingDoor.level2.drill",
     {},
     2,
     {},
     "d:direction",
     {{"not not d", "", "plain"}, {"not not d", "", "fixed white d=transparent"}}},
    {"WorldMissingDoor.level2.twoColours",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"not not not c or not c2", "c2 c c2 c2 c c c2", "shuffle c transparent transparent c2"}}},
};
} // namespace

// Eight entries of one room each, in table order.
Pool WorldMissingDoor::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : missingDoorLevel0Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

// Eight entries from six recipes. The two added twice stand outside the table, so that its indices
// cover just the rows used once.
Pool WorldMissingDoor::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1Recipes[0]));
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1Recipes[1]));
    // Both listed twice, so they come up twice as often.
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1EitherWay));
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1EitherWay));
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1Recipes[2]));
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1TwoPlain));
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1TwoPlain));
    pool->AddSequence(LegacyPools::Generated(missingDoorLevel1Recipes[3]));
    return pool;
}

// Six entries with seven rooms, since the drill has two.
Pool WorldMissingDoor::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : missingDoorLevel2Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
