// A definition whose children are laid out in a row: the offset between two consecutive children.
#pragma once

#include "game/levels/definitions/ILocalizedDefinition.h"

#include <glm/vec3.hpp>

namespace Brindell::Zintar2::Definitions
{

class ILocalizedDefinitionWithSpacing : public virtual ILocalizedDefinition
{
  public:
    virtual const glm::vec3& Spacing() const = 0;
};

} // namespace Brindell::Zintar2::Definitions
