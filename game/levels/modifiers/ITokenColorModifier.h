// The capability that gives a colour token the colour it is drawn in.
#pragma once

#include "game/levels/modifiers/IModifier.h"

#include <optional>

namespace Brindell::Zintar2::Levels::Modifiers
{

class ITokenColorModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    // On a door when _forDirection is given, in the sentence otherwise.
    virtual Engine::Color RemapTokenColorValue(Generation::Token _color,
                                               std::optional<Generation::Token> _forDirection) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
