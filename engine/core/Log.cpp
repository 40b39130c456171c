// Log sink: one mutex keeps entries from different threads whole.
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine
{
namespace
{
// Recursive because Write raises the event while holding it: a listener that itself logs locks it
// again on the same thread, where a plain mutex would deadlock.
std::recursive_mutex& LogMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}
LogLevel g_echoLevel = LogLevel::Warning;
bool g_echoEnabled = true;

const char* LevelName(LogLevel _level)
{
    switch (_level)
    {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "log";
}
} // namespace

// Event has no lock of its own, so LogCapture holds LogMutex while it subscribes and unsubscribes.
Event<const LogEntry&>& Log::OnEntry()
{
    static Event<const LogEntry&> event;
    return event;
}

void Log::Info(std::string_view _text) { Write(LogLevel::Info, _text); }
void Log::Warning(std::string_view _text) { Write(LogLevel::Warning, _text); }
void Log::Error(std::string_view _text) { Write(LogLevel::Error, _text); }

void Log::Write(LogLevel _level, std::string_view _text)
{
    // Held through the raise, so listeners see entries one at a time. A listener must not wait for
    // another thread that logs.
    std::lock_guard lock(LogMutex());
    // The copy also supplies the terminating null that fprintf needs and a string_view does not
    // promise.
    const LogEntry entry{_level, std::string(_text)};
    // Relies on LogLevel being declared in rising severity. The filter affects only the echo;
    // listeners receive every entry.
    if (g_echoEnabled && _level >= g_echoLevel)
        std::fprintf(stderr, "[%s] %s\n", LevelName(_level), entry.text.c_str());
    OnEntry().Raise(entry);
}

void Log::SetEchoLevel(LogLevel _minimum)
{
    std::lock_guard lock(LogMutex());
    g_echoLevel = _minimum;
}

void Log::SetEchoEnabled(bool _enabled)
{
    std::lock_guard lock(LogMutex());
    g_echoEnabled = _enabled;
}

LogCapture::LogCapture()
{
    std::lock_guard lock(LogMutex());
    // The handler holds this object's address, which is why captures cannot be copied.
    m_subscription = Log::OnEntry().Subscribe([this](const LogEntry& _entry) { m_entries.push_back(_entry); });
}

LogCapture::~LogCapture()
{
    // Waits for a write in progress on another thread, so its handler cannot run on a destroyed
    // capture.
    std::lock_guard lock(LogMutex());
    Log::OnEntry().Unsubscribe(m_subscription);
}

std::vector<std::string> LogCapture::Errors() const
{
    std::vector<std::string> texts;
    for (const LogEntry& entry : m_entries)
        if (entry.level == LogLevel::Error)
            texts.push_back(entry.text);
    return texts;
}

std::vector<std::string> LogCapture::Warnings() const
{
    std::vector<std::string> texts;
    for (const LogEntry& entry : m_entries)
        if (entry.level == LogLevel::Warning)
            texts.push_back(entry.text);
    return texts;
}

bool LogCapture::Contains(std::string_view _fragment) const
{
    // The match is case-sensitive, and an empty fragment matches as soon as there is one entry.
    for (const LogEntry& entry : m_entries)
        if (entry.text.find(_fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace Engine
