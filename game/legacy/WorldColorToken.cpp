// The colour-token pools: the word must be read, not its ink, so the ink is drawn apart from the rule.
#include "game/legacy/WorldColorToken.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;

// Builds the three pools whose words are inked in colours that can mislead. Each room names its
// rule, one ink per rule word, and its doors; some add a condition as a fourth text. The builders
// copy nothing from one level to another: each makes a pool and adds its own recipes in order. In
// the two recipes that draw t from any word, the rooms are alternatives: colour(t) and !colour(t)
// cannot both hold, so the room count is 1 although two are listed.
const SequenceRecipe colorTokenLevel0Recipes[] = {
    {"WorldColorToken.level0.opening",
     {},
     2,
     {},
     "c:colour k:colour-c d:direction e:colour",
     {{"c", "k", "onlyOne c"}, {"d", "e", "random except e"}}},
    {"WorldColorToken.level0.token",
     {},
     1,
     {},
     "t:any k:colour",
     {{"t", "k", "atLeastOne t", "colour(t)"}, {"t", "k", "random", "!colour(t)"}}},
    {"WorldColorToken.level0.notToken",
     {},
     1,
     {},
     "t:any colour(t)?u:colour-t k:colour",
     {{"not t", "k k", "atLeastOne u", "colour(t)"}, {"not t", "k k", "random", "!colour(t)"}}},
    {"WorldColorToken.level0.notDirection",
     {},
     1,
     {},
     "d:direction c:colour",
     {{"not d", "c c", "colouredDirection opp(d) c"}}},
};

// Kept out of the array because level1 adds it twice. With c red and c2 blue, "not not red" is
// written all in blue over one red and three blue doors: only the red door is right, and the ink
// points to the other three.
const SequenceRecipe colorTokenLevel1NotNotColour{"WorldColorToken.level1.notNotColour",
                                                  {},
                                                  1,
                                                  {},
                                                  "c:colour c2:colour-c",
                                                  {{"not not c", "c2 c2 c2", "shuffle c c2 c2 c2"}}};
// In oppositeInk the direction word wears the colour of the door opposite: for d up, "up" is inked
// c and the down door is the c one. In swapped both rooms share a door pattern, but c and c2 trade
// places in the rule, so one door is right first and three afterwards.
const SequenceRecipe colorTokenLevel1Recipes[] = {
    {"WorldColorToken.level1.oppositeInk",
     {},
     1,
     {},
     "c:colour c2:colour-c d:direction",
     {{"not not d", "c2 c2 c", "fixed c2 opp(d)=c"}}},
    {"WorldColorToken.level1.swapped",
     {},
     2,
     {},
     "c:colour c2:colour-c",
     {{"not not c", "c2 c2 c2", "shuffle c c2 c2 c2"}, {"not not c2", "c c c", "shuffle c c2 c2 c2"}}},
    {"WorldColorToken.level1.both",
     {},
     1,
     {},
     "c:colour c2:colour-c d:direction",
     {{"not d and not not c", "c2 c c2 c2 c c2", "fixed white d=c opp(d)=c2 fill c c2"}}},
};

// The three negations reduce to "not c", so the single c2 door is right, while the word c itself
// is inked c2.
const SequenceRecipe colorTokenLevel2NotNotNotColour{"WorldColorToken.level2.notNotNotColour",
                                                     {},
                                                     1,
                                                     {},
                                                     "c:colour c2:colour-c",
                                                     {{"not not not c", "c2 c c c2", "shuffle c c c c2"}}};
// In the combined rule, door d is c2 and passes "not not not c" but fails "not d", while the
// opposite door is c and fails the colour half. The answer has to be a c2 door among the other
// two.
const SequenceRecipe colorTokenLevel2Recipes[] = {
    {"WorldColorToken.level2.notNotNotDirection",
     {},
     1,
     {},
     "c:colour c2:colour-c d:direction",
     {{"not not not d", "c c c c", "fixed c d=c2"}}},
    {"WorldColorToken.level2.both",
     {},
     1,
     {},
     "c:colour c2:colour-c d:direction",
     {{"not not not c and not d", "c2 c c2 c2 c c2 c", "fixed white opp(d)=c d=c2 fill c c2"}}},
};
} // namespace

Pool WorldColorToken::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe& recipe : colorTokenLevel0Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

Pool WorldColorToken::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // The plain double negation is listed twice, so it comes up twice as often.
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel1NotNotColour));
    // Entries are picked by index here, so a recipe appended to the array joins the pool only if a
    // line is added for it; level0 loops over its whole array instead.
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel1Recipes[0]));
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel1NotNotColour));
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel1Recipes[1]));
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel1Recipes[2]));
    return pool;
}

Pool WorldColorToken::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // Added twice, this recipe makes up two of the pool's four entries.
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel2NotNotNotColour));
    pool->AddSequence(LegacyPools::Generated(colorTokenLevel2NotNotNotColour));
    for (const SequenceRecipe& recipe : colorTokenLevel2Recipes)
        pool->AddSequence(LegacyPools::Generated(recipe));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
