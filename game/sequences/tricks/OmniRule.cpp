// The one-rule providers as recipes: every room of a sequence shares one rule and one ink and draws new
// doors at every fetch, since the one-rule twist replays the rooms in any order under that rule.
#include "game/sequences/tricks/OmniRule.h"

#include "game/sequences/SequenceCatalogue.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Builds the recipes whose rooms share one rule and returns a view of the table. The first room
// entry of a recipe states the rule and its inks; later entries write "=" with empty inks to keep
// them and change only the doors. The picks are made for the whole sequence, so the rule's axis
// and colour stay put while the doors marked regenerated are drawn anew. Where a recipe picks the
// flip o, two entries describe the same first room, one for o and one for !o.
std::span<const SequenceRecipe> OmniRule::Recipes()
{
    using enum Difficulty;
    // The coin flip, drawn after the children, chooses which part of the rule comes first.
    constexpr std::string_view axisColourAndInks =
        "ruleAxis:axis ruleColor:colour a:colour-ruleColor b:colour-a-ruleColor o:flip";
    // The five OmniExtra recipes have four entries but a length of 3, since the o and !o entries
    // exclude each other: one opening room plus two "=" rooms. In OmniExtra5_1 the inks move with
    // their words: the axis word has ink b and the colour word ink a in either order. Rules that
    // deny the axis use the answerOffAxis layouts, and rules with "not not ruleAxis" the
    // answerOnAxis ones, so a change in the number of nots before the axis may call for the other
    // layout.
    static const std::vector<SequenceRecipe> recipes = {
        {"OmniRule.Test",
         Easy,
         2,
         "Test sequence for OmniRule",
         "c:colour",
         {{"c", "", "shuffle c white white white regenerated"},
          {"=", "", "shuffle c c white white regenerated"}}},
        {"OmniRule.OmniExtra5_1",
         Normal,
         3,
         "Not Color and Not Axis",
         axisColourAndInks,
         {{"not ruleAxis and not ruleColor", "white b white white a",
           "answerOffAxis1 ruleAxis ruleColor regenerated", "o"},
          {"not ruleColor and not ruleAxis", "white a white white b",
           "answerOffAxis1 ruleAxis ruleColor regenerated", "!o"},
          {"=", "", "answerOffAxis2 ruleAxis ruleColor regenerated"},
          {"=", "", "random rainbow regenerated"}}},
        {"OmniRule.OmniExtra5_2",
         Normal,
         3,
         "Not color and Not Not Axis",
         axisColourAndInks,
         {{"not not ruleAxis and not ruleColor", "white white b white white a",
           "answerOnAxis1 ruleAxis ruleColor regenerated", "o"},
          {"not ruleColor and not not ruleAxis", "white a white white white b",
           "answerOnAxis1 ruleAxis ruleColor regenerated", "!o"},
          {"=", "", "answerOnAxis2 ruleAxis ruleColor regenerated"},
          {"=", "", "random rainbow regenerated"}}},
        {"OmniRule.OmniExtra5_3",
         Hard,
         3,
         "Not Not Not Color and Not Not not Color2 (rainbow HardSequence4)",
         "c:colour c2:colour-c o:flip",
         {{"not not not c and not not c2", "white white white c2 white white white c",
           "atLeastOne c rainbow regenerated", "o"},
          {"not c and not not c2", "white c2 white white white c", "atLeastOne c rainbow regenerated", "!o"},
          {"=", "", "random rainbow regenerated"},
          {"=", "", "onlyOne c2 rainbow regenerated"}}},
        {"OmniRule.OmniExtra5_4",
         Hard,
         3,
         "Not Not Not Color and Not Not Axis",
         axisColourAndInks,
         {{"not not ruleAxis and not not ruleColor", "white white b white white white a",
           "answerOnAxis1 ruleAxis ruleColor regenerated", "o"},
          {"not not not ruleColor and not not ruleAxis", "white white white a white white white b",
           "answerOnAxis1 ruleAxis ruleColor regenerated", "!o"},
          {"=", "", "answerOnAxis2 ruleAxis ruleColor regenerated"},
          {"=", "", "random rainbow regenerated"}}},
        {"OmniRule.OmniExtra5_5",
         Hard,
         3,
         "Not Not Not Color and Not Not Not Axis",
         axisColourAndInks,
         {{"not not not ruleAxis and not not not ruleColor", "white white white b white white white white a",
           "answerOffAxis1 ruleAxis ruleColor regenerated", "o"},
          {"not not not ruleColor and not not not ruleAxis", "white white white a white white white white b",
           "answerOffAxis1 ruleAxis ruleColor regenerated", "!o"},
          {"=", "", "answerOffAxis2 ruleAxis ruleColor regenerated"},
          {"=", "", "random rainbow regenerated"}}},
    };
    // The table must outlive this call, as the caller receives a pointer and a size and no copy.
    // Being static, it lasts until the program ends.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
