// The providers of rainbow doors. Until their rooms are built each one stands as a placeholder
// of its real length.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Rainbow
{
  public:
    Rainbow() = delete;

    static std::shared_ptr<IRoomSequenceGenerator> EasySequence1();
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence2();
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence3();
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence4();
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence5();
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence6();
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence7();
    static std::shared_ptr<IRoomSequenceGenerator> EasyStarter();
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence1();
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence2();
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence3();
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence4();
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence1();
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence2();
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence3();
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence4();
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence5();
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
