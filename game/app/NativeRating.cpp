/*
 * Runs the callback synchronously, before Rate returns, and accepts an empty one.
 */
#include "game/app/NativeRating.h"

#include "engine/core/Log.h"

namespace Brindell::Zintar2::App
{

void NativeRating::InternalRate(std::function<void()> _endCallback)
{
    Engine::Log::Info("Rate");
    if (_endCallback)
        _endCallback();
}

} // namespace Brindell::Zintar2::App
