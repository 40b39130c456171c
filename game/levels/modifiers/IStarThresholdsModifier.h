// The capability that says how many rooms each of the three stars needs.
#pragma once

#include "game/levels/modifiers/IModifier.h"

#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{

class IStarThresholdsModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual std::vector<int> StarThresholds() const = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
