// Placeholder providers of colour words against coloured doors, each of its real length.
#include "game/sequences/rules/Colors.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> Colors::Level0Sequence3()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::Level0Sequence4()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::Level0Sequence5()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::Level1Sequence1()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::Level1Sequence3()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::Level2Sequence1()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::Level2Sequence3()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::MultipleColorsAtLeastOneSolution()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::NotColor()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::NotNotColor()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::NotNotNotColor()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::SingleColorOneSolution()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Colors::SingleColorTwoSolutions()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
