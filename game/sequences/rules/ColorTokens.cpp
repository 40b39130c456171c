// The colour-token providers as recipes: words printed in an ink that contradicts them. Judging reads
// the words alone; the ink only misleads.
#include "game/sequences/rules/ColorTokens.h"

#include "game/sequences/SequenceCatalogue.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Supplies a table of room sequences as text recipes, from one-word rules up to triple negations
// joined by "and". Each row declares its picks first, and its rule, ink and door strings then
// refer to those picks by name, so renaming a pick means changing every string in the row that
// mentions it. Nothing is drawn or built here: SequencePlan::Compile turns a recipe into resolved
// steps, and Generate draws the picks and adds the rooms. Two rows hold no rooms and borrow those
// of an earlier row by its id, so editing that earlier row changes both.
std::span<const SequenceRecipe> ColorTokens::Recipes()
{
    using enum Difficulty;
    // Exclusions such as "c2:colour-c" keep two picks different, so "shuffle c c2 c2 c2" has
    // exactly one c door. Rows with length 1 but two rooms pair "colour(t)" with "!colour(t)", so
    // just one room is added; a pick such as s, drawn only under "colour(t)", may appear only in
    // the room with that condition. Ink needs one entry per rule word: "not not d" takes three.
    // With d up, "fixed white d=c opp(d)=c2 fill c c2" sets up to c and down to c2, then right to
    // c and left to c2.
    static const std::vector<SequenceRecipe> recipes = {
        {"ColorTokens.Level0Sequence1",
         Easy,
         2,
         "COL[NOT COL] + DIR[NOT COL SOL]",
         "c:colour k:colour-c d:direction k2:colour",
         {{"single c", "k", "onlyOne c"}, {"single d", "k2", "random except k2"}}},
        {"ColorTokens.Level0Sequence2",
         Easy,
         1,
         "COL[RAND COL] || DIR[RAND COL]",
         "t:any k:colour",
         {{"single t", "k", "atLeastOne t", "colour(t)"}, {"single t", "k", "random", "!colour(t)"}}},
        {"ColorTokens.Level0Sequence3",
         Easy,
         1,
         "NOT COL[RAND COL BUT ONE SOL] || NOT DIR[RAND COL]",
         "t:any colour(t)?s:colour-t k:colour",
         {{"not t", "k k", "atLeastOne s", "colour(t)"}, {"not t", "k k", "random", "!colour(t)"}}},
        {"ColorTokens.Level0Sequence4",
         Easy,
         1,
         "NOT DIR[COL] (SOL INV COL)",
         "d:direction k:colour",
         {{"not d", "k k", "colouredDirection opp(d) k"}}},
        {"ColorTokens.Level1Sequence1",
         Normal,
         1,
         "NOT NOT COL[COL2] (3doors col2, 1door col1)",
         "c:colour c2:colour-c",
         {{"not not c", "c2 c2 c2", "shuffle c c2 c2 c2"}}},
        {"ColorTokens.Level1Sequence2",
         Normal,
         1,
         "NOT NOT DIR [COL] (3doors not COL and 1 COL in the INVDIR)",
         "c:colour c2:colour-c d:direction",
         {{"not not d", "c2 c2 c", "fixed c2 opp(d)=c"}}},
        {"ColorTokens.Level1Sequence3",
         Normal,
         1,
         "NOT NOT COL[COL2] (3doors col2, 1door col1)",
         "",
         {},
         "ColorTokens.Level1Sequence1"},
        {"ColorTokens.Level1Sequence4",
         Normal,
         2,
         "NOT NOT COL[COL2] (3doors col2, 1door col1) + NOT NOT COL2[COL]  (3doors col2, 1door col1)",
         "c:colour c2:colour-c",
         {{"not not c", "c2 c2 c2", "shuffle c c2 c2 c2"}, {"not not c2", "c c c", "shuffle c c2 c2 c2"}}},
        {"ColorTokens.Level1Sequence5",
         Normal,
         1,
         "NOT DIR[COL] AND NOT NOT COL[COL2] (2 col door and 2 col2 door, 1 col2 door is on dir and the "
         "other one on "
         "a random door but not invDir)",
         "c:colour c2:colour-c d:direction",
         {{"not d and not not c", "c2 c c2 c2 c c2", "fixed white d=c opp(d)=c2 fill c c2"}}},
        {"ColorTokens.Level2Sequence1",
         Hard,
         1,
         "NOT NOT NOT COL[COL2](3 col doors and one col2 door)",
         "c:colour c2:colour-c",
         {{"not not not c", "c2 c c c2", "shuffle c c c c2"}}},
        {"ColorTokens.Level2Sequence2",
         Hard,
         1,
         "NOT NOT NOT COL[COL2](3 col doors and one col2 door)",
         "",
         {},
         "ColorTokens.Level2Sequence1"},
        {"ColorTokens.Level2Sequence3",
         Hard,
         1,
         "NOT NOT NOT DIR [COL] (3doors  COL and 1 not COL in the DIR)",
         "c:colour c2:colour-c d:direction",
         {{"not not not d", "c c c c", "fixed c d=c2"}}},
        {"ColorTokens.Level2Sequence4",
         Hard,
         1,
         "NOT NOT NOT COL[COL2] AND NOT DIR[COL] (2 col door and 2 col2 door, 1 col2 door is on dir and the "
         "other "
         "one on a random door but not invDir)",
         "c:colour c2:colour-c d:direction",
         {{"not not not c and not d", "c2 c c2 c2 c c2 c", "fixed white opp(d)=c d=c2 fill c c2"}}},
    };
    // The returned span owns nothing and points into the static vector, which is built on the
    // first call and outlives it; a plain local would leave the caller with dangling rows.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
