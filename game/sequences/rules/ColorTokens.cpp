// Placeholder providers of colour-token rules, each of its real length.
#include "game/sequences/rules/ColorTokens.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level0Sequence1()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level0Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level0Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level0Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level1Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level1Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level1Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level1Sequence4()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level1Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level2Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level2Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level2Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ColorTokens::Level2Sequence4()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
