// Reversed controls.
#include "game/levels/modifiers/ReverseControlModifier.h"

#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

std::unique_ptr<Definitions::AbstractLevelModifierDefinition> ReverseControlModifier::Clone() const
{
    // The copy constructor carries over the base class's state as well, and the concrete type
    // survives behind the base pointer.
    return std::make_unique<ReverseControlModifier>(*this);
}

Generation::Token ReverseControlModifier::RemapDirection(Generation::Token _direction)
{
    // This class adds no state to the mapping, so earlier swipes play no part in it.
    return Generation::TokenExtensions::ExGetOppositeDirection(_direction);
}

} // namespace Brindell::Zintar2::Levels::Modifiers
