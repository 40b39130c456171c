// The capability that gives the doors' portal and halo their look.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IPortalModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual const Engine::Material* HaloMaterial() const = 0;
    virtual const Engine::Material* PortalMaterial() const = 0;
    virtual bool ShouldShowColorblindIndicators() const = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
