// The providers of the lie marker. Until their rooms are built each one stands as a placeholder
// of its real length.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Liar
{
  public:
    Liar() = delete;

    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence10();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence11();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence2();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence5();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence6();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence7();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence8();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence9();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence2();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence5();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence6();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence7();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence8();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence2();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence5();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence6();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence7();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence8();
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
