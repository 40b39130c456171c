// The colour providers as recipes: a colour word under zero to three negations, against layouts that fix
// how many doors carry that colour.
#include "game/sequences/rules/Colors.h"
#include "game/sequences/SequenceCatalogue.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Supplies the table of colour sequences, in which each entry gives a key, a difficulty, a room
// count, a label, the picks and then the rooms. The key is the same text that the matching
// provider in Colors.h passes to SequenceCatalogue::Provide, so a rename has to be made in both
// places. The picks are named once per sequence and shared by its rooms: a c in the second room is
// the same colour as in the first. Difficulty follows the deepest negation in a sequence: up to
// one is Easy, two is Normal and three is Hard.
std::span<const SequenceRecipe> Colors::Recipes()
{
    using enum Difficulty;
    // Built once, on the first call, and reused after that. The room count must agree with the
    // number of rooms listed, and a room that repeats an earlier one, such as the "same 1" in
    // Level0Sequence4, counts too. In Level0Sequence3, x is drawn from the colours without c,
    // while y and z may turn out to be c; the last room therefore has at least one door that
    // satisfies "not c", even when both of the others match c.
    static const std::vector<SequenceRecipe> recipes = {
        {"Colors.NotColor", Easy, 1, "", "c:colour", {{"not c", "", "onlyOne c"}}},
        {"Colors.NotNotColor", Normal, 1, "", "c:colour", {{"not not c", "", "atLeastOne c"}}},
        {"Colors.NotNotNotColor", Hard, 1, "", "c:colour", {{"not not not c", "", "onlyOne c"}}},
        {"Colors.SingleColorOneSolution",
         Easy,
         1,
         "",
         "c:colour",
         {{"single c", "", "shuffle c white white white"}}},
        {"Colors.SingleColorTwoSolutions",
         Easy,
         1,
         "",
         "c:colour",
         {{"single c", "", "shuffle c c white white"}}},
        {"Colors.MultipleColorsAtLeastOneSolution",
         Easy,
         1,
         "",
         "c:colour",
         {{"single c", "", "atLeastOne c"}}},
        {"Colors.Level0Sequence3",
         Easy,
         3,
         "COL + COL + NOTCOL",
         "c:colour a1:colour a2:colour a3:colour b1:colour b2:colour b3:colour x:colour-c y:colour z:colour",
         {{"single c", "", "fixed c a1 a2 a3"},
          {"single c", "", "fixed c b1 b2 b3"},
          {"not c", "", "shuffle c x y z"}}},
        {"Colors.Level0Sequence4",
         Easy,
         3,
         "COL(SOL 1) + COL(SOL 1) + NOTCOL(SOL 3)",
         "c:colour",
         {{"single c", "", "onlyOne c"}, {"", "", "same 1"}, {"not c", "", "atLeastOne c"}}},
        {"Colors.Level0Sequence5",
         Easy,
         2,
         "COL (SOL 3) + NOTCOL (SOL 1)",
         "c:colour",
         {{"single c", "", "onlyThree c"}, {"not c", "", "onlyOne c"}}},
        {"Colors.Level1Sequence1",
         Normal,
         2,
         "NOT NOT COLOR (SOL 1, 3 white) + NOT COLOR (SOL 1, 3 of the color",
         "c:colour",
         {{"not not c", "", "shuffle c white white white"}, {"not c", "", "shuffle c c c white"}}},
        {"Colors.Level1Sequence3",
         Normal,
         2,
         "NOT COLOR (SOL 1, 3 of the color) + NOT NOT COLOR (SOL 3, 1 white)",
         "c:colour",
         {{"not c", "", "shuffle c c c white"}, {"not not c", "", "shuffle c white white white"}}},
        {"Colors.Level2Sequence1",
         Hard,
         2,
         "NOT NOT NOT COLOR (1 SOL, 3 of the color, 1 white) + NOT COLOR (1 SOL, 3 of the color, 1 white)",
         "c:colour",
         {{"not not not c", "", "shuffle c c c white"}, {"not c", "", "shuffle c c c white"}}},
        {"Colors.Level2Sequence3",
         Hard,
         2,
         "NOT NOT NOT COLOR (SOL 1, 3 white doors) + NOT NOT COLOR (3SOL, 1 WHITE DOOR)",
         "c:colour",
         {{"not not not c", "", "shuffle c white white white"}, {"not not c", "", "shuffle c c c white"}}},
    };
    // The span does not own the recipes. It stays valid after the return because the vector is
    // static; a plain local would leave the caller with a dangling view.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
