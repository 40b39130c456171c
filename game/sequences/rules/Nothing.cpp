// The providers of the word nothing, alone under negations or after direction drills, as recipes.
#include "game/sequences/rules/Nothing.h"

#include "game/sequences/SequenceCatalogue.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::span<const SequenceRecipe> Nothing::Recipes()
{
    using enum Difficulty;
    // The last entry lists no rooms or picks and instead names Nothing.Level1Sequence3 in its
    // seventh field, the one the fixed entries leave as empty braces. Its room count of 3 equals
    // that of the entry it names.
    static const std::vector<SequenceRecipe> recipes = {
        {"Nothing.Nothing_", Easy, 1, "", "", {{"nothing", "", "plain"}}, {}, true},
        {"Nothing.NotNothing", Easy, 1, "", "", {{"not nothing", "", "plain"}}, {}, true},
        {"Nothing.NotNotNothing", Normal, 1, "", "", {{"not not nothing", "", "plain"}}, {}, true},
        {"Nothing.NotNotNotNothing", Hard, 1, "", "", {{"not not not nothing", "", "plain"}}, {}, true},
        {"Nothing.Level0Sequence4",
         Easy,
         5,
         "DIR + DIR + NOTDIR + DIR + NOTHING",
         "d:direction",
         {{"d", "", "plain"},
          {"d", "", "plain"},
          {"not d", "", "plain"},
          {"d", "", "plain"},
          {"nothing", "", "plain"}}},
        {"Nothing.Level1Sequence3",
         Normal,
         3,
         "NOT NOT DIR +  NOT NOT NOTHING + NOTHING",
         "d:direction",
         {{"not not d", "", "plain"}, {"not not nothing", "", "plain"}, {"nothing", "", "plain"}}},
        {"Nothing.Level2Sequence3",
         Hard,
         3,
         "NOT NOT NOT NOTHING + NOT NOTHING + NOT NOT NOT DIR",
         "",
         {},
         "Nothing.Level1Sequence3"},
    };
    // Static storage keeps the recipes alive behind the returned span.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
