// The liar pools. Every entry is generated: its colours and directions are drawn each time it is played.
// An ink lists one colour per word after the `lie` marker, which carries none.
#include "game/legacy/WorldLiar.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;

// The first draw of the colour-or-waiting lie is made and never used.
const SequenceRecipe liarLevel0ColourOrNothing{"WorldLiar.level0.colourOrNothing",
                                               {},
                                               1,
                                               {},
                                               "_:direction c:colour c2:colour-c",
                                               {{"lie c or nothing", "c2 c c2", "shuffle c c c2 c2"}}};
const SequenceRecipe liarLevel0Recipes[] = {
    // Under the lie, c or c2 means neither: only the plain left door is right, whatever was drawn.
    {"WorldLiar.level0.directionThenPair",
     {},
     2,
     {},
     "d:direction c:colour c2:colour-c",
     {{"lie d", "", "plain"}, {"lie c or c2", "", "fixed c c c2 white"}}},
    // The chain's second room carries on the then-part with its words hidden, on the same doors.
    {"WorldLiar.level0.colourThenDirection",
     {},
     2,
     {},
     "d:direction c:colour c2:colour-c",
     {{"lie c then d", "", "fixed c d=c2"}, {"not d", "transparent transparent", "fixed c d=c2"}}},
    {"WorldLiar.level0.notColour", {}, 1, {}, "c:colour c2:colour-c", {{"lie not c", "white c2", "random"}}},
    {"WorldLiar.level0.notDirection", {}, 1, {}, "d:direction", {{"lie not d", "", "plain"}}},
    {"WorldLiar.level0.directionAndColour",
     {},
     1,
     {},
     "d:direction c:colour c2:colour-c",
     {{"lie d and c", "white c c2", "random"}}},
};
const SequenceRecipe liarLevel0Tail[] = {
    {"WorldLiar.level0.colourOrNothingMissingDoor",
     {},
     1,
     {},
     "c:colour",
     {{"lie c or nothing", "", "shuffle c c c transparent"}}},
    {"WorldLiar.level0.nothing", {}, 1, {}, "c:colour", {{"lie nothing", "c", "random"}}},
    {"WorldLiar.level0.notNothing", {}, 1, {}, "c:colour", {{"lie not nothing", "c c", "random"}}},
};

// The same room as liarLevel1DoubleNegation, its colour drawn on child 1 after an unused direction.
const SequenceRecipe liarLevel1DoubleNegationAfterDraw{
    "WorldLiar.level1.doubleNegationAfterDraw", {}, 1, {}, "_:direction c:colour",
    {{"lie not not c", "", "random"}}};
const SequenceRecipe liarLevel1Recipes[] = {
    {"WorldLiar.level1.doubleNegation", {}, 1, {}, "c:colour", {{"lie not not c", "", "random"}}},
    {"WorldLiar.level1.doubleNegationNothing",
     {},
     1,
     {},
     "_:colour",
     {{"lie not not nothing", "", "random"}}},
    {"WorldLiar.level1.missingDoor",
     {},
     1,
     {},
     "d:direction c:colour",
     {{"lie not d", "", "fixed c d=transparent"}}},
    {"WorldLiar.level1.colourOrNotColour",
     {},
     1,
     {},
     "_:direction c:colour c2:colour-c",
     {{"lie c or not c2", "c2 c c2 c", "shuffle c c c c2"}}},
    {"WorldLiar.level1.colourOrColour",
     {},
     1,
     {},
     "_:direction c:colour c2:colour-c",
     {{"lie c or c2", "c2 c c", "shuffle c c c c2"}}},
};

const SequenceRecipe liarLevel2TripleNegation{"WorldLiar.level2.tripleNegation",
                                              {},
                                              1,
                                              {},
                                              "_:direction c:colour c2:colour-c",
                                              {{"lie not not not c", "c2 c c c2", "fixed c c2 c2 c2"}}};
const SequenceRecipe liarLevel2Recipes[] = {
    {"WorldLiar.level2.tripleNegationNothing",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"lie not not not nothing", "c2 c c c2", "fixed c c2 c2 c2"}}},
    {"WorldLiar.level2.doubleNegationOrNotDirection",
     {},
     1,
     {},
     "d:direction c:colour c2:colour-c",
     {{"lie not not c or not d", "c2 c c c2 c2 c2", "fixed c c2 c2 c2"}}},
    // Doors c, c2, c, c2 with door d then set to c2; the second room's one word, hidden, is opp(d).
    {"WorldLiar.level2.notDirectionThenNotOpposite",
     {},
     2,
     {},
     "d:direction c:colour c2:colour-c",
     {{"lie not d then not opp(d)", "", "fixed c c2 c c2 d=c2"},
      {"opp(d)", "transparent", "fixed c c2 c c2 d=c2"}}},
};

Pool Build(Maths::Randomization::SeededRandomizer& _randomGenerator,
           std::initializer_list<const SequenceRecipe*> _entries)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe* recipe : _entries)
        pool->AddSequence(LegacyPools::Generated(*recipe));
    return pool;
}
} // namespace

// The opening lie comes back as entry 6, so it is drawn twice as often as the others.
Pool WorldLiar::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    return Build(_randomGenerator,
                 {&liarLevel0ColourOrNothing, &liarLevel0Recipes[0], &liarLevel0Recipes[1],
                  &liarLevel0Recipes[2], &liarLevel0Recipes[3], &liarLevel0Recipes[4],
                  &liarLevel0ColourOrNothing, &liarLevel0Tail[0], &liarLevel0Tail[1], &liarLevel0Tail[2]});
}

Pool WorldLiar::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    return Build(_randomGenerator, {&liarLevel1DoubleNegationAfterDraw, &liarLevel1DoubleNegationAfterDraw,
                                    &liarLevel1Recipes[0], &liarLevel1Recipes[1], &liarLevel1Recipes[2],
                                    &liarLevel1Recipes[3], &liarLevel1Recipes[4]});
}

// The triple negation stands three times: it is drawn three times as often as a single entry.
Pool WorldLiar::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    return Build(_randomGenerator,
                 {&liarLevel2TripleNegation, &liarLevel2TripleNegation, &liarLevel2TripleNegation,
                  &liarLevel2Recipes[0], &liarLevel2Recipes[1], &liarLevel2Recipes[2]});
}

} // namespace Brindell::Zintar2::Levels::Legacy
