// The direction providers as recipes: a direction word under zero to three negations in rooms of four
// plain doors, so that only the swipe's direction matters.
#include "game/sequences/rules/Directions.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Supplies the table of direction sequences, whose keys are the texts that the providers in
// Directions.h pass to SequenceCatalogue::Provide. The one-room entries name their direction
// outright and end in true, the mark of a fixed sequence; the empty braces before it fill the
// field in between, so that true lands in the right place. The three-room drills draw one
// direction d and use it, or its opposite, in all their rooms, so the rooms of a drill always
// relate to each other. Difficulty follows the deepest negation: up to one is Easy, two is Normal,
// three is Hard.
std::span<const SequenceRecipe> Directions::Recipes()
{
    using enum Difficulty;
    // The one-room providers are fixed sequences; the drills draw d as pick 0.
    static const std::vector<SequenceRecipe> recipes = {
        {"Directions.Up", Easy, 1, "", "", {{"single up", "", "plain"}}, {}, true},
        {"Directions.Down", Easy, 1, "", "", {{"single down", "", "plain"}}, {}, true},
        {"Directions.Left", Easy, 1, "", "", {{"single left", "", "plain"}}, {}, true},
        {"Directions.Right", Easy, 1, "", "", {{"single right", "", "plain"}}, {}, true},
        {"Directions.CpxDirDirNotDir",
         Easy,
         3,
         "",
         "d:direction",
         {{"d", "", "plain"}, {"d", "", "plain"}, {"not d", "", "plain"}}},
        {"Directions.CpxDirDirNotOppDir",
         Easy,
         3,
         "",
         "d:direction",
         {{"d", "", "plain"}, {"d", "", "plain"}, {"not opp(d)", "", "plain"}}},
        {"Directions.CpxDirNotNotDirNotOppDir",
         Normal,
         3,
         "",
         "d:direction",
         {{"d", "", "plain"}, {"not not d", "", "plain"}, {"not opp(d)", "", "plain"}}},
        {"Directions.CpxDirNotNotNotDirNotNotOppDir",
         Hard,
         3,
         "",
         "d:direction",
         {{"d", "", "plain"}, {"not not not d", "", "plain"}, {"not not opp(d)", "", "plain"}}},
        {"Directions.CpxNotNotNotDirOppDirNotNotOppDir",
         Hard,
         3,
         "",
         "d:direction",
         {{"not not not d", "", "plain"}, {"opp(d)", "", "plain"}, {"not not opp(d)", "", "plain"}}},
        {"Directions.NotUp", Easy, 1, "", "", {{"not up", "", "plain"}}, {}, true},
        {"Directions.NotDown", Easy, 1, "", "", {{"not down", "", "plain"}}, {}, true},
        {"Directions.NotLeft", Easy, 1, "", "", {{"not left", "", "plain"}}, {}, true},
        {"Directions.NotRight", Easy, 1, "", "", {{"not right", "", "plain"}}, {}, true},
        {"Directions.NotNotUp", Normal, 1, "", "", {{"not not up", "", "plain"}}, {}, true},
        {"Directions.NotNotDown", Normal, 1, "", "", {{"not not down", "", "plain"}}, {}, true},
        {"Directions.NotNotLeft", Normal, 1, "", "", {{"not not left", "", "plain"}}, {}, true},
        {"Directions.NotNotRight", Normal, 1, "", "", {{"not not right", "", "plain"}}, {}, true},
        {"Directions.NotNotNotUp", Hard, 1, "", "", {{"not not not up", "", "plain"}}, {}, true},
        {"Directions.NotNotNotDown", Hard, 1, "", "", {{"not not not down", "", "plain"}}, {}, true},
        {"Directions.NotNotNotLeft", Hard, 1, "", "", {{"not not not left", "", "plain"}}, {}, true},
        {"Directions.NotNotNotRight", Hard, 1, "", "", {{"not not not right", "", "plain"}}, {}, true},
    };
    // The vector is static, so it is built on the first call only and the returned span stays
    // valid after the return. A new entry belongs at the position its provider has in the class,
    // with a room count equal to the rooms it lists, as with the 3 on each drill.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
