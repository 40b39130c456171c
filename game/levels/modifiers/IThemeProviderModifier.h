// The capability of asking the play manager to dress the level in a theme.
#pragma once

#include "game/levels/modifiers/IModifier.h"

#include "engine/core/Event.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IThemeProviderModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual Engine::Event<const Definitions::ThemeDefinition&>& OnThemeRequested() = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
