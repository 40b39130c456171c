// The fixed seed of memory levels.
#include "game/levels/modifiers/MemoryModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Supplies the level's seed from a parameter, with -1 as the default, so a memory level repeats
// its rooms only once a seed is set.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> MemoryModifier::Clone() const
{
    return std::make_unique<MemoryModifier>(*this);
}

const Definitions::AbstractLevelModifierDefinition::DefaultParameterMap*
MemoryModifier::DefaultParameters() const
{
    // One map can serve all instances, as the default is a constant.
    static const DefaultParameterMap defaults{
        {SEED_PARAMETER, {Collections::SerializableUnion(DEFAULT_SEED), true}}};
    return &defaults;
}

int MemoryModifier::Seed() const
{
    return IntParameter(SEED_PARAMETER, DEFAULT_SEED);
}

} // namespace Brindell::Zintar2::Levels::Modifiers
