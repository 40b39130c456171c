// Fixes the seed so that every run of the level shows the same rooms.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/ISeedModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class MemoryModifier : public Definitions::AbstractLevelModifierDefinition, public ISeedModifier
{
  public:
    static constexpr const char* SEED_PARAMETER = "seed";
    static constexpr int DEFAULT_SEED = -1;

    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    const DefaultParameterMap* DefaultParameters() const override;
    int Seed() const override;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
