// The capability that turns a swiped direction into the direction it counts as.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IControlRemappingModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual Generation::Token RemapDirection(Generation::Token _direction) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
