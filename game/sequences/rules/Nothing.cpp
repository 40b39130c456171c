// Placeholder providers of "nothing" rules, each of its real length.
#include "game/sequences/rules/Nothing.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> Nothing::Level0Sequence4()
{
    return PlaceholderSequence(5);
}

std::shared_ptr<IRoomSequenceGenerator> Nothing::Level1Sequence3()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> Nothing::Level2Sequence3()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> Nothing::Nothing_()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Nothing::NotNothing()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Nothing::NotNotNothing()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Nothing::NotNotNotNothing()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
