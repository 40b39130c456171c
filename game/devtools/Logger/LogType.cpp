// The engine log has three levels: asserts and exceptions are written as errors.
#include "game/devtools/Logger/LogType.h"

namespace Brindell::DebugTools
{

std::string_view ExUpperName(LogType _type)
{
    switch (_type)
    {
    case LogType::Error:
        return "ERROR";
    case LogType::Assert:
        return "ASSERT";
    case LogType::Warning:
        return "WARNING";
    case LogType::Log:
        return "LOG";
    case LogType::Exception:
        return "EXCEPTION";
    }
    // Reached only by a value outside the enumeration, since each named type returns above.
    return "LOG";
}

Engine::LogLevel ExToEngineLevel(LogType _type)
{
    switch (_type)
    {
    case LogType::Warning:
        return Engine::LogLevel::Warning;
    case LogType::Log:
        return Engine::LogLevel::Info;
    // Takes Error, Assert and Exception, and also a value outside the enumeration, so an unknown
    // type is not played down.
    default:
        return Engine::LogLevel::Error;
    }
}

// Not a full inverse of ExToEngineLevel: an Assert goes out as Error and comes back as Error.
LogType ExFromEngineLevel(Engine::LogLevel _level)
{
    switch (_level)
    {
    case Engine::LogLevel::Warning:
        return LogType::Warning;
    case Engine::LogLevel::Error:
        return LogType::Error;
    default:
        return LogType::Log;
    }
}

} // namespace Brindell::DebugTools
