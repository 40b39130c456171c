/*
 * Turns its object to the target's current position; without a target, nothing moves.
 */
#include "game/app/LookAt.h"

#include "engine/scene/Transform.h"

namespace Brindell::Zintar2::App
{

void LookAt::ManualLookAt()
{
    if (target != nullptr)
        GetTransform().LookAt(target->GetPosition());
}

} // namespace Brindell::Zintar2::App
