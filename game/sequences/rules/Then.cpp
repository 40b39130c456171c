// Placeholder providers of chains of "then", each of its real length.
#include "game/sequences/rules/Then.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Answers each provider of this group by calling PlaceholderSequence with a fixed length, so the
// caller gets a sequence of that size without a rule, an ink or a door being chosen here. The
// providers take no input, keep no state and do not call each other, so they can be called in any
// order. The length is 2 in all but two of them, and each literal stands alone: a change to one
// provider leaves the rest as they are.
std::shared_ptr<IRoomSequenceGenerator> Then::Level0Sequence2()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level0Sequence3()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level0Sequence4()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level0Sequence5()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level0Sequence6()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level0Sequence7()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level1Sequence2()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level1Sequence3()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level1Sequence4()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level1Sequence5()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::level1sequence6()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level1Sequence7()
{
    return PlaceholderSequence(2);
}

// The length is 3 here, unlike the 2 of its neighbours, so this body must not be levelled with
// theirs.
std::shared_ptr<IRoomSequenceGenerator> Then::Level2Sequence2()
{
    return PlaceholderSequence(3);
}

// The longest chain of the group, with length 4, twice the usual 2.
std::shared_ptr<IRoomSequenceGenerator> Then::Level2Sequence3()
{
    return PlaceholderSequence(4);
}

std::shared_ptr<IRoomSequenceGenerator> Then::Level2Sequence4()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::level2sequence5()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Then::level2sequence6()
{
    return PlaceholderSequence(2);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
