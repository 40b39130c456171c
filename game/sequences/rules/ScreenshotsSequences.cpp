// The two showcase rooms, fixed in every play, as recipes.
#include "game/sequences/rules/ScreenshotsSequences.h"

#include "game/sequences/SequenceCatalogue.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Supplies two one-room sequences that declare no picks and spell out all four door colours, so
// there is nothing to draw.
std::span<const SequenceRecipe> ScreenshotsSequences::Recipes()
{
    using enum Difficulty;
    // The second room also gives four colours next to its four-word rule; the first leaves that
    // field empty.
    static const std::vector<SequenceRecipe> recipes = {
        {"ScreenshotsSequences.ScreenshotConcept",
         Easy,
         1,
         "NOT LEFT OR BLUE",
         "",
         {{"not left or blue", "", "fixed green yellow red blue"}}},
        {"ScreenshotsSequences.ScreenshotGameOver",
         Easy,
         1,
         "NOT DOWN AND RED",
         "",
         {{"not down and red", "white white white blue", "fixed green blue yellow red"}}},
    };
    // The span stays valid because the vector is static.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
