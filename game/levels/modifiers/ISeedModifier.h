// The capability that fixes the room generator's seed.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class ISeedModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    // -1 means no fixed seed: the run generator takes one from the clock.
    virtual int Seed() const = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
