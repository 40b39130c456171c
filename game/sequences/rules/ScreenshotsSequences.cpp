// Placeholder providers of the screenshot rooms, each of its real length.
#include "game/sequences/rules/ScreenshotsSequences.h"

#include "game/sequences/PlaceholderSequence.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> ScreenshotsSequences::ScreenshotConcept()
{
    return PlaceholderSequence(1);
}

std::shared_ptr<IRoomSequenceGenerator> ScreenshotsSequences::ScreenshotGameOver()
{
    return PlaceholderSequence(1);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
