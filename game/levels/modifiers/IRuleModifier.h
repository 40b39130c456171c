// The capability that changes the sentence shown for a room.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IRuleModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual std::string TransformRoomDescriptionSentence(int _roomNumber,
                                                         std::string _roomDescriptionSentence) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
