// A definition with its order among its siblings; sorting by CompareTo orders a list by ascending index.
#pragma once

#include "game/levels/definitions/ILocalizedDefinition.h"

namespace Brindell::Zintar2::Definitions
{

class ILocalizedDefinitionWithIndex : public virtual ILocalizedDefinition
{
  public:
    virtual int Index() const = 0;
    // Negative when this one comes first; equal indices keep no defined order.
    int CompareTo(const ILocalizedDefinitionWithIndex& _other) const { return Index() - _other.Index(); }
};

} // namespace Brindell::Zintar2::Definitions
