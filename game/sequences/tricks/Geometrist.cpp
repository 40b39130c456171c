// Placeholder providers of axis words, each of its real length.
#include "game/sequences/tricks/Geometrist.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::EasySequenceStarter()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::HardSequence1()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::HardSequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::HardSequence3()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::NormalSequence1()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::NormalSequence2()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::NormalSequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::NormalSequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::NormalSequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Geometrist::NormalSequence6()
{
    return PlaceholderSequence(2);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
