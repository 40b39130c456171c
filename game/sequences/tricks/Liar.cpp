// Placeholder providers of the lie marker, each of its real length.
#include "game/sequences/tricks/Liar.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Supplies each provider of this group with a stand-alone call to PlaceholderSequence, whose
// argument is the length of the sequence. The lengths are 1 except in three providers, where they
// are 2. No rule, ink or door is chosen here, and nothing is remembered between calls, so a
// provider can be called repeatedly and in any order. A length is changed in the body of its own
// provider, as no constant is shared.
std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence1()
{
    return PlaceholderSequence(1);
}

// The definitions are sorted by name as text, so 10 and 11 come before 2. The class declares them
// in a different order; for the definitions themselves the order has no effect.
std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence10()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence11()
{
    return PlaceholderSequence(1);
}

// This provider and Level0Sequence3 after it are the only Level0 ones with length 2. A caller that
// assumed a single room for the whole level would stop short in these two.
std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence2()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence3()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence7()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence8()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level0Sequence9()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence5()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence6()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence7()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level1Sequence8()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence1()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence2()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence3()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence4()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence5()
{
    return PlaceholderSequence(1);
}

// The one Level2 provider of length 2; those before and after it have length 1, so the number is
// easily lost when bodies are copied.
std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence6()
{
    return PlaceholderSequence(2);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence7()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> Liar::Level2Sequence8()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
