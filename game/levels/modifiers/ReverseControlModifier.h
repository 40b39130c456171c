// Reverses the swipe directions, and the character runs backwards.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/IPlayerAnimationModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// The two roles do not depend on each other: the remapping changes which direction a swipe stands
// for, while the animation flag only answers a question. Neither reads any field, as the class
// declares none.
class ReverseControlModifier : public Definitions::AbstractLevelModifierDefinition,
                               public IControlRemappingModifier,
                               public IPlayerAnimationModifier
{
  public:
    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    // Null stands for no default parameters, so the result must be tested before use.
    const DefaultParameterMap* DefaultParameters() const override { return nullptr; }
    Generation::Token RemapDirection(Generation::Token _direction) override;
    bool ShouldPlayerRunBackwards() const override { return true; }
};

} // namespace Brindell::Zintar2::Levels::Modifiers
