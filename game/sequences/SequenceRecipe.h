// A room sequence written as data: its picks, and for each room its rule, ink and doors in a short
// notation that names the picks. Most providers differ only in these words, so they are table rows
// read by one interpreter (SequencePlan) rather than code of their own.
#pragma once

#include "game/levels/Difficulty.h"

#include <string_view>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// One room, in the order the sequence adds it. Words are separated by spaces.
//  rule:  rule words and pick names, "opp(d)" and "other(a)" for derived values ("not c and not d");
//         "single t" builds the rule from that one word; "=" shares the previous room's rule and ink.
//  ink:   one entry per rule word after a leading lie, or empty for the default ink.
//  doors: "plain"; "fixed C" or "fixed U R D L", then "dir=colour" settings in order and optionally
//         "fill X Y" (the first two doors still white become X and Y, walked up, right, down, left);
//         "shuffle U R D L"; "random [except C] [rainbow]"; "onlyOne C [rainbow]";
//         "atLeastOne C [rainbow]"; "onlyThree C"; "colouredDirection D C"; the one-rule layouts
//         "answerOffAxis1|answerOffAxis2|answerOnAxis1|answerOnAxis2 AXIS COLOUR"; "same N" for the
//         very room object added as room N. "regenerated" anywhere draws new doors at every fetch.
//  when:  conditions joined by "&" that decide whether the room is added: "colour(t)", "!colour(t)",
//         "o" and "!o" for a coin flip.
struct RoomRecipe
{
    std::string_view rule;
    std::string_view ink;
    std::string_view doors;
    std::string_view when = {};
};

// A provider as data. picks lists "name:kind" in draw order; kinds are "colour" (with "+rainbow" and
// exclusions "-x-y"), "direction" (optionally "-x"), "axis", "in(a)", "out(a)", "any" (a direction or
// colour, optionally "-x") and "flip" (a coin flip on the sequence's own randomizer). A pick named "_"
// is drawn and never used; a pick prefixed "conditions?" is drawn only when they hold.
struct SequenceRecipe
{
    std::string_view id = {};
    Difficulty difficulty = Difficulty::Easy;
    int length = 0;
    std::string_view comment = {};
    std::string_view picks = {};
    std::vector<RoomRecipe> rooms = {};
    // The id of an earlier provider whose rooms this one builds exactly (picks and rooms left empty).
    std::string_view sameRoomsAs = {};
    // Built once when the provider is called, as a sequence that is its own generator (no picks).
    bool fixedSequence = false;
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
