// The kinds of log message the developer tools tell apart, and how they meet the engine log.
#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace Brindell::DebugTools
{

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

// The type's name in capitals, as the log spy's report writes it.
std::string_view ExUpperName(LogType _type);
Engine::LogLevel ExToEngineLevel(LogType _type);
LogType ExFromEngineLevel(Engine::LogLevel _level);

} // namespace Brindell::DebugTools
