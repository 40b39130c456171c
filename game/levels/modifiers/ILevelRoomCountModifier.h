// The capability that says how many rooms the level has.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class ILevelRoomCountModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual int LevelRoomCount() const = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
