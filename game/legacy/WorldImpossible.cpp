// The impossible pools: rules no door can obey (waiting is right), and one that only looks impossible.
#include "game/legacy/WorldImpossible.h"

#include "game/legacy/LegacyPools.h"
#include "game/legacy/WorldColor.h"
#include "game/levels/RoomFromFunctions.h"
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

// Builds three pools of rules that contradict themselves or their doors, mostly from recipes and
// once from a function that draws its own room. Each builder makes its pool, then adds entries in
// order. A rule fails here because no door shows the colour, as with "blue" on red doors, or
// because one door cannot be two things at once. The exception is "d and not opp(d)": for up, "up
// and not down" is simply up. The unused draw named _ still takes its turn, so removing it would
// shift the draws of k and d.
const SequenceRecipe impossibleLevel0Recipes[] = {
    {"WorldImpossible.level0.opening",
     {},
     2,
     {},
     "_:direction k:colour d:direction",
     {{"blue", "k", "fixed red"}, {"d and opp(d)", "", "atLeastOne white"}}},
    {"WorldImpossible.level0.absentColour", {}, 1, {}, "c:colour", {{"c", "", "random except c"}}},
    {"WorldImpossible.level0.looksImpossible",
     {},
     1,
     {},
     "d:direction",
     {{"d and not opp(d)", "", "random"}}},
    {"WorldImpossible.level0.twoColours",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"c and c2", "c2 c2 c", "shuffle c c c2 c2"}}},
};

// The double negations cancel, leaving "d and opp(d)", which no single door can be.
const SequenceRecipe impossibleLevel1BothWays{"WorldImpossible.level1.bothWays",
                                              {},
                                              1,
                                              {},
                                              "d:direction",
                                              {{"not not d and not not opp(d)", "", "plain"}}};
// In absentColour both c2 and c3 exclude c, so no door can show c, while the one c2 door matches
// the ink as a lure. In colourAndWait the first half asks for a c door and the second, once its
// negations cancel, asks for waiting, so nothing satisfies both.
const SequenceRecipe impossibleLevel1Recipes[] = {
    {"WorldImpossible.level1.absentColour",
     {},
     1,
     {},
     "c:colour c2:colour-c c3:colour-c-c2",
     {{"not not c", "c2 c2 c2", "shuffle c3 c3 c2 c3"}}},
    {"WorldImpossible.level1.contradiction",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"not c and not not c", "c2 c2 c c c2 c", "shuffle c c c c2"}}},
    {"WorldImpossible.level1.colourAndWait",
     {},
     1,
     {},
     "c:colour c2:colour-c",
     {{"c and not not nothing", "c2 c2 c2 c c2", "shuffle c c2 c2 c2"}}},
};

// "not not not nothing" forbids waiting and "not c" forbids every door, as all four are c. In
// oneOtherDoor the only door that is not c is door d, which the second half rules out.
const SequenceRecipe impossibleLevel2Recipes[] = {
    {"WorldImpossible.level2.swipeButNotC",
     {},
     1,
     {},
     "c:colour",
     {{"not not not nothing and not c", "c c c c c c c", "shuffle c c c c"}}},
    {"WorldImpossible.level2.everyDoorC", {}, 1, {}, "c:colour", {{"not not not c", "", "shuffle c c c c"}}},
    {"WorldImpossible.level2.oneOtherDoor",
     {},
     1,
     {},
     "c:colour c2:colour-c d:direction",
     {{"not not not c and not d", "c2 c2 c c2 c c2 c", "fixed c d=c2"}}},
};

// d and not c, where door d shows c: the notation has no word for two drawn doors among random ones.
std::shared_ptr<RoomSequence> DirectionButNotItsColour(Maths::Randomization::SeededRandomizer _randomizer)
{
    const Token d = TokenExtensions::GetRandomDirection(_randomizer.CreateChild(-1));
    // Passing d keeps b a different door, so the two door settings below do not collide.
    const Token b = TokenExtensions::GetRandomDirection(_randomizer.CreateChild(-1), d);
    const Token c = TokenExtensions::GetRandomColor(_randomizer.CreateChild(-1));
    // c2 excludes c, so neither door b nor the ink shows the forbidden colour.
    const Token c2 = TokenExtensions::GetRandomColor(_randomizer.CreateChild(-1), {c});
    // With d up, c red, b left and c2 blue, the rule reads "up and not red": up is red and the
    // other doors are not up, so none is right. The parentheses in the last argument make four
    // copies of c2, one ink for each of the four rule words.
    return std::make_shared<RoomSequence>(std::make_shared<RoomFromFunctions>(
        std::make_shared<const RoomRule>(std::vector<Token>{d, Token::and_, Token::not_, c}),
        WorldColor::doors_randomColorsBut2DirectionBut2Color({d, c}, {b, c2}), std::vector<Token>(4, c2)));
}
} // namespace

Pool WorldImpossible::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : impossibleLevel0Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    // The 1 matches the single room that DirectionButNotItsColour returns; it becomes the fifth
    // and last entry.
    pool->AddSequence(std::make_shared<RoomSequenceFromFunction>(&DirectionButNotItsColour, 1));
    return pool;
}

Pool WorldImpossible::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // Listed twice, so it comes up twice as often.
    pool->AddSequence(LegacyPools::Generated(impossibleLevel1BothWays));
    // The array entries are placed by index between and after the doubled one, so reordering the
    // array changes the order of this pool.
    pool->AddSequence(LegacyPools::Generated(impossibleLevel1Recipes[0]));
    pool->AddSequence(LegacyPools::Generated(impossibleLevel1BothWays));
    pool->AddSequence(LegacyPools::Generated(impossibleLevel1Recipes[1]));
    pool->AddSequence(LegacyPools::Generated(impossibleLevel1Recipes[2]));
    return pool;
}

// Each recipe is added once, so the three entries carry equal weight, unlike in level1.
Pool WorldImpossible::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : impossibleLevel2Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
