// The providers of one rule over several rooms. Until their rooms are built each one stands as a placeholder
// of its real length.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class OmniRule
{
  public:
    OmniRule() = delete;

    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_1();
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_2();
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_3();
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_4();
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_5();
    static std::shared_ptr<IRoomSequenceGenerator> Test();
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
