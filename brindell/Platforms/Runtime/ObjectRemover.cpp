/*
 * Resets the base modifier's fields, then empties the list of components.
 */
#include "brindell/Platforms/Runtime/ObjectRemover.h"

namespace Brindell::Platforms
{

void ObjectRemover::Reset()
{
    AbstractObjectModifier::Reset();
    componentsToRemove.clear();
}

} // namespace Brindell::Platforms
