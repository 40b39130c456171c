// The capability that decides whether the player may continue after a death.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IContinueModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual bool CanContinue(IPlayedLevel& _gameManager) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
