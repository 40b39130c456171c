// A definition shown with an icon: the name of its picture in the sprite library.
#pragma once

#include "game/levels/definitions/ILocalizedDefinition.h"

#include <string>

namespace Brindell::Zintar2::Definitions
{

class ILocalizedDefinitionWithIcon : public virtual ILocalizedDefinition
{
  public:
    virtual const std::string& Icon() const = 0;
};

} // namespace Brindell::Zintar2::Definitions
