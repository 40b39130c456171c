/*
 * Copies the image's fillAmount to its radialFill every LateUpdate, once a ring is set.
 */
#include "game/frontend/RadialFillFollower.h"

#include "engine/ui/RadialImage.h"

namespace Brindell::Zintar2::FrontEnd
{

void RadialFillFollower::LateUpdate()
{
    if (ring != nullptr)
        ring->radialFill = ring->fillAmount;
}

} // namespace Brindell::Zintar2::FrontEnd
