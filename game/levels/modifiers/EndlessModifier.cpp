// Endless levels.
#include "game/levels/modifiers/EndlessModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Copies the object by its real type, so a caller that knows only the abstract base gets a full
// EndlessModifier.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> EndlessModifier::Clone() const
{
    return std::make_unique<EndlessModifier>(*this);
}

} // namespace Brindell::Zintar2::Levels::Modifiers
