// Placeholder providers of rooms where no door obeys, each of its real length.
#include "game/sequences/rules/Impossible.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level0Sequence1()
{
    // The one provider here with two rooms; the others all have one.
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level0Sequence2()
{
    // From here to the end of level 1 every sequence is a single room.
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level0Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level0Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level1Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level1Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level1Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level1Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level1Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level1Sequence6()
{
    return PlaceholderSequence(1);
}

// The level 2 sequences are no longer than those of level 1: one room each.
std::shared_ptr<IRoomSequenceGenerator> Impossible::Level2Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level2Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level2Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Impossible::Level2Sequence4()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
