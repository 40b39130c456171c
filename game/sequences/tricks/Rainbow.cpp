// Placeholder providers of rainbow doors, each of its real length.
#include "game/sequences/tricks/Rainbow.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// The argument is the length the sequence stands in for. It has to agree with the real recipe,
// because a wrong number would change how long a run built from these sequences is while
// everything still compiles.
std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasySequence7()
{
    return PlaceholderSequence(1);
}

// The one provider here with length 2; the others pass 1. Levelling it with its neighbours would
// shorten the starter by one.
std::shared_ptr<IRoomSequenceGenerator> Rainbow::EasyStarter()
{
    return PlaceholderSequence(2);
}

// Difficulty shows only in the method's name: the hard and normal bodies pass the same 1 as the
// easy sequences, so nothing here makes one harder than another.
std::shared_ptr<IRoomSequenceGenerator> Rainbow::HardSequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::HardSequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::HardSequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::HardSequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::NormalSequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::NormalSequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::NormalSequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Rainbow::NormalSequence4()
{
    return PlaceholderSequence(1);
}

// A provider added here needs its declaration in the class and its own length as the argument.
std::shared_ptr<IRoomSequenceGenerator> Rainbow::NormalSequence5()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
