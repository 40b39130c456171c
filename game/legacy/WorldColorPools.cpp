// The colour world's pools: a drawn colour c named by the rule, on doors that either fix the answer or
// are drawn when the room is first shown.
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

// Builds the three colour pools from recipes in a small text notation, plus one entry made by a
// function. A recipe gives a name, the number of rooms, the values to draw and one rule with its
// doors per room; a drawn c stands for the same colour in all rooms of that entry. Each builder
// makes its pool first and then adds its entries in a set order, the opening first. In this
// opening e is drawn without excluding c, so the second room may ask for the same colour again.
const SequenceRecipe colorLevel0Opening{
    "WorldColor.level0.opening",
    {},
    2,
    {},
    "c:colour e:colour",
    {{"c", "", "fixed c white white white"}, {"e", "", "fixed white e e white"}}};
const SequenceRecipe colorLevel0Single{"WorldColor.level0.single", {}, 1, {}, "c:colour",
                                       {{"c", "", "atLeastOne c"}}};
// The x, y, z2 and z3 draws may repeat c, so several doors can be right. Only z1 excludes c: it
// guarantees the last room at least one door that obeys "not c".
const SequenceRecipe colorLevel0UpThenNot{
    "WorldColor.level0.upThenNot",
    {},
    3,
    {},
    "c:colour x1:colour x2:colour x3:colour y1:colour y2:colour y3:colour z1:colour-c z2:colour z3:colour",
    {{"c", "", "fixed c x1 x2 x3"}, {"c", "", "fixed c y1 y2 y3"}, {"not c", "", "shuffle c z1 z2 z3"}}};
// The first room object is played twice, so its doors repeat exactly.
const SequenceRecipe colorLevel0Repeated{
    "WorldColor.level0.repeated",
    {},
    3,
    {},
    "c:colour",
    {{"c", "", "onlyOne c"}, {"", "", "same 1"}, {"not c", "", "onlyOne c"}}};
// The same door pattern under opposite rules: three doors are right in the first room, one in the
// second.
const SequenceRecipe colorLevel0ThreeDoors{"WorldColor.level0.threeDoors",
                                           {},
                                           2,
                                           {},
                                           "c:colour",
                                           {{"c", "", "onlyThree c"}, {"not c", "", "onlyThree c"}}};

// Two negations cancel, so the first room's only right door is the c one; in the second it is the
// only white one.
const SequenceRecipe colorLevel1Opening{
    "WorldColor.level1.opening",
    {},
    2,
    {},
    "c:colour",
    {{"not not c", "", "fixed c white white white"}, {"not c", "", "fixed c c c white"}}};
const SequenceRecipe colorLevel1Single{"WorldColor.level1.single",         {}, 1, {}, "c:colour",
                                       {{"not not c", "", "atLeastOne c"}}};

// Three negations leave one, so both rooms mean "not c" and have a single white door, listed last
// in the first room and first in the second.
const SequenceRecipe colorLevel2Opening{
    "WorldColor.level2.opening",
    {},
    2,
    {},
    "c:colour",
    {{"not not not c", "", "fixed c c c white"}, {"not c", "", "fixed white c c c"}}};
const SequenceRecipe colorLevel2Single{"WorldColor.level2.single",          {}, 1, {}, "c:colour",
                                       {{"not not not c", "", "onlyOne c"}}};
const SequenceRecipe colorLevel2Shuffled{
    "WorldColor.level2.shuffled",
    {},
    2,
    {},
    "c:colour",
    {{"not not not c", "", "shuffle c white white white"}, {"not not c", "", "shuffle c c c white"}}};

// Three c doors and a plain one: the pattern is shuffled when the entry is played and shuffled again
// when the room is first shown, which the notation has no word for.
std::shared_ptr<RoomSequence> NotThenNotNot(Maths::Randomization::SeededRandomizer _randomizer)
{
    // Each CreateChild(-1) call takes the next child, so swapping this line with the next would
    // change what a given seed produces.
    const Token c = TokenExtensions::GetRandomColor(_randomizer.CreateChild(-1));
    // However it is shuffled, the pattern keeps three c doors and one white, so "not c" has
    // exactly one right door.
    const DoorColors pattern = DoorColors(c, c, c, Token::white).ShuffledCopy(_randomizer.CreateChild(-1));
    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom(std::make_shared<RoomFromFunctions>(
        std::make_shared<const RoomRule>(std::vector<Token>{Token::not_, c}),
        WorldColor::doors_shuffleDoors(pattern)));
    // Uses the same c as the first room, now on a single door, which is the only right one.
    sequence->AddRoom(std::make_shared<RoomFromFunctions>(
        std::make_shared<const RoomRule>(std::vector<Token>{Token::not_, Token::not_, c}),
        WorldColor::doors_shuffleDoors(DoorColors(c, Token::white, Token::white, Token::white))));
    return sequence;
}
} // namespace

Pool WorldColor::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe* recipe : {&colorLevel0Opening, &colorLevel0Single, &colorLevel0UpThenNot,
                                         &colorLevel0Repeated, &colorLevel0ThreeDoors})
        pool->AddSequence(LegacyPools::Generated(*recipe));
    return pool;
}

Pool WorldColor::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    pool->AddSequence(LegacyPools::Generated(colorLevel1Opening));
    pool->AddSequence(LegacyPools::Generated(colorLevel1Single));
    // The function is handed over, not called here, so its room count is stated apart: the 2
    // matches the two AddRoom calls in NotThenNotNot, and both must change together.
    pool->AddSequence(std::make_shared<RoomSequenceFromFunction>(&NotThenNotNot, 2));
    return pool;
}

Pool WorldColor::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    for (const SequenceRecipe* recipe : {&colorLevel2Opening, &colorLevel2Single, &colorLevel2Shuffled})
        pool->AddSequence(LegacyPools::Generated(*recipe));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
