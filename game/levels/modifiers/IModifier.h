// The base of every level modifier: the twists of play. Capabilities derive from it virtually, so one
// modifier object that offers several capabilities is still one IModifier.
#pragma once

#include "game/levels/modifiers/ModifierForwards.h"
#include "game/levels/modifiers/ModifierType.h"

#include <string>

namespace Brindell::Zintar2::Levels::Modifiers
{

class IModifier
{
  public:
    virtual ~IModifier() = default;
    static const ModifierType& Type();

    // The modifier's definition id.
    virtual const std::string& Id() const = 0;
    // Binds the modifier to the level being played; _combiner is the combined modifier that owns it,
    // null for a modifier that the level lists itself.
    virtual void Init(const Definitions::LevelDefinition* _levelDefinition,
                      const Definitions::AbstractCombinedLevelModifierDefinition* _combiner) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
