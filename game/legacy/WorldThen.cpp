// The then pools: each entry is a chain whose later rooms repeat the then-part of the room before with
// hidden words, so the player has to remember it.
#include "game/legacy/WorldThen.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;
// Fills a new pool for each level with chains in which the part after `then` becomes the first
// part, or the whole rule, of the next room. These texts hide its words, one `transparent` per
// word: one for `opp(d)`, two for `not c`, three for `not not c`. In a door text the same word
// means a missing door instead. The hidden rule must repeat the earlier then-part exactly, because
// the player has only that to go by. Each level passes its opening and its other chains to
// ChainPool.
constexpr const char* H1 = "transparent";
constexpr const char* H2 = "transparent transparent";
constexpr const char* H3 = "transparent transparent transparent";

// With d up, the first room reads `up then down`; in the second only the down door is right,
// though its word cannot be seen.
const SequenceRecipe thenLevel0Opening{"WorldThen.level0.opening",
                                       {},
                                       2,
                                       {},
                                       "d:direction",
                                       {{"d then opp(d)", "", "plain"}, {"opp(d)", H1, "fixed white"}}};
// level0 lists these rows by index. In colours, the first room has three c doors to choose from
// and the second just one door that is not c2. In absentColour no door shows c, so the first room
// is a wait, and the second accepts the three doors left once opp(d) is gone.
const SequenceRecipe thenLevel0Recipes[] = {
    {"WorldThen.level0.notNothing",
     {},
     2,
     {},
     "",
     {{"not nothing then not nothing", "", "shuffle white white transparent transparent"},
      {"not nothing", H2, "shuffle transparent transparent transparent transparent"}}},
    {"WorldThen.level0.notBoth",
     {},
     2,
     {},
     "d:direction",
     {{"not d then not opp(d)", "", "plain"}, {"not opp(d)", H2, "fixed white"}}},
    {"WorldThen.level0.colours",
     {},
     2,
     {},
     "c:colour c2:colour-c",
     {{"c then not c2", "c2 c c2 c", "shuffle c c c c2"}, {"not c2", H2, "shuffle c2 c2 c2 c"}}},
    {"WorldThen.level0.absentColour",
     {},
     2,
     {},
     "d:direction c:colour c2:colour-c",
     {{"c then not opp(d)", "c2 c c c", "random except c"},
      {"not opp(d)", H2, "fixed white opp(d)=transparent"}}},
};

// Both rooms want the single c door, but each has its own shuffle, so the place has to be found
// again.
const SequenceRecipe thenLevel1Opening{
    "WorldThen.level1.opening",
    {},
    2,
    {},
    "c:colour c2:colour-c",
    {{"c then not not c", "c2 c c c c", "shuffle c c2 c2 c2"}, {"not not c", H3, "shuffle c c2 c2 c2"}}};
// `not not nothing` means waiting whatever the doors show, so they can be random. In waitThenNot
// the second room is a wait too, because its three present doors are all c.
const SequenceRecipe thenLevel1Recipes[] = {
    {"WorldThen.level1.waitThenNot",
     {},
     2,
     {},
     "c:colour c2:colour-c",
     {{"not not nothing then not c", "c2 c2 c c c2 c2", "random"},
      {"not c", H2, "shuffle c c c transparent"}}},
    {"WorldThen.level1.notOpposite",
     {},
     2,
     {},
     "d:direction",
     {{"not not d then not opp(d)", "", "shuffle white white white white"},
      {"not opp(d)", H2, "fixed white opp(d)=transparent"}}},
    {"WorldThen.level1.absentColour",
     {},
     2,
     {},
     "c:colour c2:colour-c _:direction",
     {{"not c then not not c", "c2 c c2 c c2 c2", "shuffle c c c2 c2"},
      {"not not c", H3, "random except c"}}},
};

// The middle room is both: its first word is hidden as the answer to room one, and its visible
// then-part sets room three. The answers are a wait, as every door is c, then the one c door, then
// one of the three c2 doors.
const SequenceRecipe thenLevel2Opening{
    "WorldThen.level2.opening",
    {},
    3,
    {},
    "c:colour c2:colour-c _:direction",
    {{"not c then c", "c c2 c c2", "shuffle c c c c"},
     {"c then not not not c", "transparent c c2 c c c2", "shuffle c2 c2 c2 c"},
     {"not not not c", "transparent transparent transparent transparent", "shuffle c2 c2 c2 c"}}};
// fourRooms runs c, d, `not c`, `not nothing`. The second room asks for d while that door is
// missing, so the player waits there yet must still carry `not c` into the third, where only the
// c2 door fits.
const SequenceRecipe thenLevel2Recipes[] = {
    {"WorldThen.level2.fourRooms",
     {},
     4,
     {},
     "c:colour c2:colour-c d:direction",
     {{"c then d", "c c c", "shuffle c c c c2"},
      {"d then not c", "transparent c2 c c2", "fixed c c c c2 d=transparent"},
      {"not c then not nothing", "transparent transparent white white c2", "shuffle c c c c2"},
      {"not nothing", H2, "shuffle transparent transparent transparent c"}}},
    {"WorldThen.level2.upOnly",
     {},
     2,
     {},
     "c:colour c2:colour-c _:direction",
     {{"not not not c then not c2", "c c2 c2 c2 c c2 c", "shuffle c c c transparent"},
      {"not c2", H2, "fixed c c2 c2 c2"}}},
};

// The opening chain is listed again so that it can come back later in the run.
Pool ChainPool(Maths::Randomization::SeededRandomizer& _randomGenerator, const SequenceRecipe& _opening,
               std::initializer_list<const SequenceRecipe*> _others)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    pool->AddSequence(LegacyPools::Generated(_opening));
    pool->AddSequence(LegacyPools::Generated(_opening));
    // The list holds pointers because an initializer_list cannot hold references. Each must point
    // to a recipe, as it is dereferenced directly.
    for (const SequenceRecipe* recipe : _others)
        pool->AddSequence(LegacyPools::Generated(*recipe));
    return pool;
}
} // namespace

// Six entries: the opening twice and four rows. The rows are named one by one, so a new one must
// be added here as well.
Pool WorldThen::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    return ChainPool(
        _randomGenerator, thenLevel0Opening,
        {&thenLevel0Recipes[0], &thenLevel0Recipes[1], &thenLevel0Recipes[2], &thenLevel0Recipes[3]});
}

Pool WorldThen::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    return ChainPool(_randomGenerator, thenLevel1Opening,
                     {&thenLevel1Recipes[0], &thenLevel1Recipes[1], &thenLevel1Recipes[2]});
}

// Four entries with 3, 3, 4 and 2 rooms.
Pool WorldThen::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    return ChainPool(_randomGenerator, thenLevel2Opening, {&thenLevel2Recipes[0], &thenLevel2Recipes[1]});
}

} // namespace Brindell::Zintar2::Levels::Legacy
