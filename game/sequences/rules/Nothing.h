// The providers of "nothing" rules. Until their rooms are built each one stands as a placeholder
// of its real length.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Nothing
{
  public:
    Nothing() = delete;

    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Nothing_();
    static std::shared_ptr<IRoomSequenceGenerator> NotNothing();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNothing();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotNothing();
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
