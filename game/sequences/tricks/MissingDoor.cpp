// Placeholder providers of missing doors, each of its real length.
#include "game/sequences/tricks/MissingDoor.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Returns a sequence of fixed length for each provider of this group by passing that length to
// PlaceholderSequence. Twenty of the twenty-two providers use 1; the other two use 2 and 3. Each
// call goes straight through, with no check, no stored result and no link to another provider, so
// the order of calls does not matter. The level and number in a method name play no part in the
// length, which comes from the literal alone.
std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence7()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence8()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level0Sequence9()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence7()
{
    return PlaceholderSequence(1);
}

// The longest sequence of the group, with length 3 between neighbours of length 1. Code that walks
// the providers has to take the length from the sequence and not from the level.
std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence8()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level1Sequence9()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level2Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level2Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level2Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level2Sequence4()
{
    return PlaceholderSequence(1);
}

// The second exception to length 1: this sequence has length 2, while the other Level2 providers
// stay at 1.
std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level2Sequence5()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> MissingDoor::Level2Sequence6()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
