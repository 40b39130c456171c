/*
 * Scales the turn by frame time: 90 degrees per second over 0.02 seconds gives 1.8 degrees.
 */
#include "game/app/AutoRotation.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Brindell::Zintar2::App
{

void AutoRotation::Update()
{
    if (rotate)
        GetTransform().Rotate(angularSpeed * Engine::Time::deltaTime);
}

} // namespace Brindell::Zintar2::App
