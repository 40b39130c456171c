// Runs one piece of a frame so that what it throws stays with it: the failure is logged with where it
// happened and the frame goes on with the next piece, as the game's code expects of its engine. Nothing
// thrown by one object's callback may end the run (and with it the quit's save).
#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <type_traits>

namespace Engine
{

// Whether _work ran to its end; false after it threw. _where names the piece in the log: a text, or a
// function that makes one, called only after a failure.
template <class Work, class Where> bool Guarded(Where&& _where, Work&& _work)
{
    const auto name = [&_where]() -> std::string
    {
        if constexpr (std::is_invocable_v<Where>)
            return std::string(_where());
        else
            return std::string(_where);
    };
    try
    {
        _work();
        return true;
    }
    catch (const std::exception& _exception)
    {
        Log::Error(name() + " failed: " + _exception.what());
    }
    catch (...)
    {
        Log::Error(name() + " failed");
    }
    return false;
}

} // namespace Engine
