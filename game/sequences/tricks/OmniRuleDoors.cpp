// The two drawn layouts of the one-rule sequences over an axis and a colour.
#include "game/sequences/tricks/OmniRuleDoors.h"

#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Colours four doors so that one door on the answer's axis avoids the rule's colour, in one of two
// patterns. Both methods draw a door in the axis and one off it, and _answerOnAxis decides which
// of the two axes holds the answer. Each pick uses its own numbered child of the randomizer, so
// renumbering the children changes which child feeds a pick.
DoorColors OmniRuleDoors::FirstRoomDoors(SeededRandomizer _randomizer, bool _answerOnAxis) const
{
    const Token inAxis = TokenExtensions::GetRandomDirectionInAxis(_randomizer.CreateChild(0), ruleAxis);
    const Token offAxis = TokenExtensions::GetRandomDirectionNotInAxis(_randomizer.CreateChild(1), ruleAxis);
    const Token others = TokenExtensions::GetRandomColor(_randomizer.CreateChild(2), {ruleColor});
    DoorColors doors(others);
    doors.Set(_answerOnAxis ? offAxis : inAxis, ruleColor);
    // With a horizontal axis, a red rule and the picks left, up and blue, an answer on the axis
    // gives up red, left rainbow, right and down blue, so right is the answer.
    doors.Set(_answerOnAxis ? inAxis : offAxis, Token::rainbow);
    return doors;
}

DoorColors OmniRuleDoors::SecondRoomDoors(SeededRandomizer _randomizer, bool _answerOnAxis) const
{
    const Token offAxis = TokenExtensions::GetRandomDirectionNotInAxis(_randomizer.CreateChild(0), ruleAxis);
    // Only this draw admits rainbow. It goes to the axis without the answer, so the door opposite
    // the rule's colour gets a plain colour that cannot match the colour word.
    const Token first = TokenExtensions::GetRandomColor(_randomizer.CreateChild(1), true, {ruleColor});
    const Token second = TokenExtensions::GetRandomColor(_randomizer.CreateChild(2), {first, ruleColor});
    const Token third =
        TokenExtensions::GetRandomColor(_randomizer.CreateChild(3), {second, first, ruleColor});
    const Token inAxis = TokenExtensions::GetRandomDirectionInAxis(_randomizer.CreateChild(4), ruleAxis);
    // White is only a starting value: the two drawn doors lie on different axes, so they and their
    // opposites are four distinct doors, and all four are set below.
    DoorColors doors(Token::white);
    doors.Set(_answerOnAxis ? inAxis : offAxis, ruleColor);
    doors.Set(_answerOnAxis ? offAxis : inAxis, first);
    doors.Set(TokenExtensions::ExGetOppositeDirection(inAxis), second);
    doors.Set(TokenExtensions::ExGetOppositeDirection(offAxis), third);
    return doors;
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
