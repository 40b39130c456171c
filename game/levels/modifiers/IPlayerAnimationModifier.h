// The capability that makes the character run backwards.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IPlayerAnimationModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual bool ShouldPlayerRunBackwards() const = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
