// Placeholder providers of one rule over several rooms, each of its real length.
#include "game/sequences/tricks/OmniRule.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> OmniRule::OmniExtra5_1()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> OmniRule::OmniExtra5_2()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> OmniRule::OmniExtra5_3()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> OmniRule::OmniExtra5_4()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> OmniRule::OmniExtra5_5()
{
    return PlaceholderSequence(3);
}

std::shared_ptr<IRoomSequenceGenerator> OmniRule::Test()
{
    return PlaceholderSequence(2);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
