// The door layouts of the one-rule sequences built on an axis and a colour: both rooms read the rule's
// axis and colour drawn for the sequence, and draw everything else anew at every fetch, so that the one
// answer moves around while the remembered rule stays the same.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/DoorColors.h"
#include "game/levels/Token.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class OmniRuleDoors
{
  public:
    using SeededRandomizer = Maths::Randomization::SeededRandomizer;

    OmniRuleDoors(Token _ruleAxis, Token _ruleColor) : ruleAxis(_ruleAxis), ruleColor(_ruleColor) {}

    Token RuleAxis() const { return ruleAxis; }
    Token RuleColor() const { return ruleColor; }

    // Picks: 0 a door in the axis, 1 a door off it, 2 a colour other than the rule's, for all four doors.
    // The rule's colour goes to one of the two doors and rainbow to the other: the rainbow door sits on
    // the answer's axis (in the axis when _answerOnAxis), so the door opposite it is the only one there
    // that does not match the colour word.
    DoorColors FirstRoomDoors(SeededRandomizer _randomizer, bool _answerOnAxis) const;
    // Picks: 0 a door off the axis, 1 a colour or rainbow, 2 and 3 further colours, each other than the
    // ones before and the rule's, 4 a door in the axis. The rule's colour stands on the answer's axis,
    // the first drawn colour on the other axis, and the two last colours opposite each of them.
    DoorColors SecondRoomDoors(SeededRandomizer _randomizer, bool _answerOnAxis) const;

  private:
    Token ruleAxis;
    Token ruleColor;
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
