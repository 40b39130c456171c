// The capability that keeps the rooms the room generator has still to fill with sequences.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IRemainingRoomCountModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual int RemainingRoomCount() const = 0;
    virtual void SetRemainingRoomCount(int _value) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
