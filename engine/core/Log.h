// The engine log: info, warning and error entries, echoed to standard error and raised to
// listeners so that tests and the developer tools can see what was logged.
#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

struct LogEntry
{
    LogLevel level;
    std::string text;
};

class Log
{
public:
    static void Info(std::string_view _text);
    static void Warning(std::string_view _text);
    static void Error(std::string_view _text);
    static void Write(LogLevel _level, std::string_view _text);

    // Raised on the thread that wrote the entry.
    static Event<const LogEntry&>& OnEntry();

    // Which levels reach standard error (warnings and errors by default; tests silence it).
    static void SetEchoLevel(LogLevel _minimum);
    static void SetEchoEnabled(bool _enabled);
};

// Collects every entry written while it lives; the usual way for a test to see the log.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;
    bool Contains(std::string_view _fragment) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    SubscriptionId m_subscription;
};

} // namespace Engine
