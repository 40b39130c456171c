// The providers of the screenshot rooms. Until their rooms are built each one stands as a placeholder
// of its real length.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class ScreenshotsSequences
{
  public:
    ScreenshotsSequences() = delete;

    static std::shared_ptr<IRoomSequenceGenerator> ScreenshotConcept();
    static std::shared_ptr<IRoomSequenceGenerator> ScreenshotGameOver();
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
