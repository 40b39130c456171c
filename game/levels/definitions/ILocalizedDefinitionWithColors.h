// A definition that colours the menu while it is shown: its theme and the colours it takes from it.
#pragma once

#include "engine/render/Color.h"
#include "game/levels/definitions/ColorGradient.h"
#include "game/levels/definitions/ILocalizedDefinition.h"

#include <string>

namespace Brindell::Zintar2::Definitions
{

class ThemeDefinition;

class ILocalizedDefinitionWithColors : public virtual ILocalizedDefinition
{
  public:
    virtual const std::string& ThemeId() const = 0;
    // None when no theme of that id exists.
    virtual const ThemeDefinition* Theme() const = 0;
    virtual const ColorGradient& BackgroundGradient() const = 0;
    virtual const Engine::Color& VeilColor() const = 0;
    virtual const Engine::Color& ParticleColor() const = 0;
    virtual const Engine::Color& ButtonColor() const = 0;
    virtual const Engine::Color& TextColor() const = 0;
};

} // namespace Brindell::Zintar2::Definitions
