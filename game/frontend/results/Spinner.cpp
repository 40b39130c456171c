/*
 * Adds the turn for the elapsed unscaled time, then wraps it with fmod so a long run keeps float
 * precision.
 */
#include "game/frontend/results/Spinner.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{

void Spinner::Update()
{
    if (image != nullptr)
        image->rotation =
            std::fmod(image->rotation + degreesPerSecond * Engine::Time::unscaledDeltaTime, 360.0f);
}

} // namespace Brindell::Zintar2::FrontEnd
