/*
 * Takes a steady clock reading when made and logs the time since then on the first Dispose.
 */
#include "game/app/DisposableLogTime.h"

#include "engine/core/Log.h"

namespace Brindell::Zintar2::App
{

DisposableLogTime::DisposableLogTime(std::string _name)
    : watch(std::chrono::steady_clock::now()), name(std::move(_name))
{
}

std::string DisposableLogTime::Message(const std::string& _name, long long _milliseconds)
{
    // "Load" and 12 give "Load - Execution Time: 12 ms"; an empty name drops the dash too.
    return (_name.empty() ? std::string() : _name + " - ") +
           "Execution Time: " + std::to_string(_milliseconds) + " ms";
}

void DisposableLogTime::Dispose()
{
    if (disposedValue)
        return;
    disposedValue = true;
    // The cast cuts off fractions: 1.9 ms is logged as 1.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - watch);
    Engine::Log::Info(Message(name, elapsed.count()));
}

} // namespace Brindell::Zintar2::App
