// How many entries of a log capture contain a text.
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string_view>

namespace ZtTest
{

inline int CountLogEntries(const Engine::LogCapture& _log, std::string_view _part)
{
    return static_cast<int>(std::count_if(_log.Entries().begin(), _log.Entries().end(),
                                          [&](const Engine::LogEntry& _entry)
                                          { return _entry.text.find(_part) != std::string::npos; }));
}

} // namespace ZtTest
