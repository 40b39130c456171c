// The axis providers as recipes: horizontal and vertical name both doors of an axis at once, and the
// rest of the sentence narrows them down.
#include "game/sequences/tricks/Geometrist.h"

#include "game/sequences/SequenceCatalogue.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Builds the table of axis recipes once and returns a view of it. Each row holds the key its
// provider asks for, a difficulty, the number of rooms, a description, the picks that name random
// values, and one entry per room with its rule, inks and doors. The picks tie a row together: a
// name drawn there, such as a or dIn, is used again in rules and doors, so both speak of the same
// value. The rows follow the order of the provider declarations, which is why NormalSequence6
// stands before NormalSequence1.
std::span<const SequenceRecipe> Geometrist::Recipes()
{
    using enum Difficulty;
    // The direction d comes from the axis that a does not name, so it depends on a. In
    // EasySequenceStarter, with a horizontal and d up, the first room accepts left and right, and
    // the second reads vertical and not up, which leaves only down. Were d taken from a itself,
    // the second rule would exclude nothing and accept two doors.
    constexpr std::string_view axisAndDirectionOfTheOther = "a:axis d:in(other(a))";
    // Each colour excludes those before it, so c, c2 and c3 differ, and dIn and dOut lie on
    // different axes, so they cannot be the same door. With red, blue, green, a horizontal, dIn
    // left and dOut up, the layout "fixed c dIn=c2 dOut=c3" gives left blue, up green, right and
    // down red. Off the axis that leaves one red door, down, and one that is not red, up.
    constexpr std::string_view threeColoursAndTwoDoors =
        "a:axis c:colour c2:colour-c c3:colour-c-c2 dIn:in(a) dOut:out(a)";
    // NormalSequence6 keeps its doors and reverses the colour part of the rule, so the answer
    // moves from the door opposite dOut to dOut. HardSequence3 reverses the colour part too but
    // moves the odd colours to the opposite doors, so dOut answers both rooms. Where inks are
    // given, there is one for each word: "not c and not a" has five words and "white c2 c white
    // c3" five inks, so a longer rule needs a longer ink list.
    static const std::vector<SequenceRecipe> recipes = {
        {"Geometrist.EasySequenceStarter",
         Easy,
         2,
         "Axis -> Axis2 and not IncludedAxis2Dir",
         axisAndDirectionOfTheOther,
         {{"a", "", "fixed white"}, {"other(a) and not d", "", "fixed white"}}},
        {"Geometrist.EasySequence1", Easy, 1, "Axis", "a:axis", {{"a", "", "fixed white"}}},
        {"Geometrist.EasySequence2",
         Easy,
         1,
         "Axis and not IncludedAxisDir",
         "a:axis d:in(a)",
         {{"a and not d", "", "fixed white"}}},
        {"Geometrist.EasySequence3",
         Easy,
         1,
         "Not Axis and not Dir (dir is included in complementary axis)",
         "a:axis d:out(a) c:colour",
         {{"not a and not d", "white c white white c", "shuffle white white white c"}}},
        {"Geometrist.EasySequence4",
         Easy,
         1,
         "Color and Axis (color on 3 doors but not on both axis doors, colored words)",
         "a:axis c:colour c2:colour-c dIn:in(a)",
         {{"c and a", "c2 white white", "fixed c dIn=c2"}}},
        {"Geometrist.EasySequence5",
         Easy,
         1,
         "Not Color and Not Axis",
         "a:axis c:colour c2:colour-c dOut:out(a)",
         {{"not c and not a", "", "fixed c dOut=c2"}}},
        {"Geometrist.EasySequence6",
         Easy,
         1,
         "Not Axis and color",
         threeColoursAndTwoDoors,
         {{"not a and c", "white c2 c c3", "fixed c dIn=c2 dOut=c3"}}},
        {"Geometrist.NormalSequence6",
         Normal,
         2,
         "Not Axis and Not Not color1 (2 color1, one in axis, the other not) -> Same Axis and not color "
         "(same door "
         "pattern)",
         threeColoursAndTwoDoors,
         {{"not a and not not c", "white c2 c white white c3", "fixed c dIn=c2 dOut=c3"},
          {"not c and not a", "white c3 c white c2", "fixed c dIn=c2 dOut=c3"}}},
        {"Geometrist.NormalSequence1",
         Normal,
         2,
         "Not Not Axis -> Not Not OtherAxis2 and not IncludedAxis2Dir",
         axisAndDirectionOfTheOther,
         {{"not not a", "", "fixed white"}, {"not not other(a) and not d", "", "fixed white"}}},
        {"Geometrist.NormalSequence2",
         Normal,
         2,
         "Not Not Color and Not Axis -> Not Not Axis and Not Color",
         "a:axis c:colour c2:colour-c dIn:in(a) dOut:out(a)",
         {{"not not c and not a", "white white c2 white white c", "fixed c2 dIn=c dOut=c"},
          {"not not a and not c", "white white c2 white white c", "fixed c2 dIn=c dOut=c"}}},
        {"Geometrist.NormalSequence3",
         Normal,
         1,
         "Not Not Color and Not Not Axis (color on 3 doors but not on both axis doors, colored words)",
         "a:axis c:colour c2:colour-c dIn:in(a)",
         {{"not not c and not not a", "white white c2 white white white c", "fixed c dIn=c2"}}},
        {"Geometrist.NormalSequence4",
         Normal,
         1,
         "Not Color and Not Axis (two door of the color, on in axis, the other not)",
         threeColoursAndTwoDoors,
         {{"not c and not a", "white c2 c white c3", "fixed c dIn=c2 dOut=c3"}}},
        {"Geometrist.NormalSequence5",
         Normal,
         1,
         "Not Not Color or Not Axis",
         "a:axis c:colour dIn:in(a)",
         {{"not not c or not a", "", "fixed white dIn=c"}}},
        {"Geometrist.HardSequence1",
         Hard,
         2,
         "Not Not Not Axis -> Not Not Not OtherAxis2 and not IncludedAxis2Dir",
         axisAndDirectionOfTheOther,
         {{"not not not a", "", "fixed white"}, {"not not not other(a) and not d", "", "fixed white"}}},
        {"Geometrist.HardSequence2",
         Hard,
         1,
         "Not Not Not Axis and Not Not Color",
         threeColoursAndTwoDoors,
         {{"not not not a and not not c", "white white white c2 white white c c3", "fixed c dIn=c2 dOut=c3"}}},
        {"Geometrist.HardSequence3",
         Hard,
         2,
         "Not Not Not Axis and Not color1 (2 color1, one in axis, the other not) -> Same Axis and Not Not "
         "color "
         "(reverse door pattern)",
         threeColoursAndTwoDoors,
         {{"not not not a and not c", "c c2 white c2 white c c3", "fixed c dIn=c2 dOut=c3"},
          {"not not c and not not not a", "c c2 white c2 white c white c3",
           "fixed c opp(dIn)=c2 opp(dOut)=c3"}}},
    };
    // The span does not own the rows. It stays valid after the return because the vector is
    // static: it is filled on the first call, and later calls view the same rows.
    return recipes;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
