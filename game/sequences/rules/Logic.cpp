// Placeholder providers of and/or rules, each of its real length.
#include "game/sequences/rules/Logic.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Builds the and/or sequences as placeholders, passing PlaceholderSequence the number of rooms
// each one takes. The lengths run from one to three rooms and are written out separately in every
// body, so changing one leaves the others as they are.
std::shared_ptr<IRoomSequenceGenerator> Logic::Level0Sequence1()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level0Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level0Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level1Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level1Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level1Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level1Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level1Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level1Sequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level2Sequence1()
{
    // Two rooms, as in Level2Sequence2 and Level0Sequence1.
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level2Sequence2()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level2Sequence3()
{
    // The only level 2 sequence of a single room.
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Logic::Level2Sequence4()
{
    // The longest of the theme at three rooms, so anything that assumes one or two rooms per
    // sequence would be wrong here.
    return PlaceholderSequence(3);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
