// The outside world's date as the time server last gave it, kept beside the daily levels that are played
// for it; the server time updater of the app writes it after every poll.
#pragma once

#include "engine/core/DateTime.h"

#include <optional>

namespace Brindell::Zintar2::Daily
{

class ServerDate
{
  public:
    ServerDate() = delete;

    // Local time of the last poll; absent before one, after a failed one and after one without a date.
    static const std::optional<Engine::DateTime>& Current() { return current; }
    static void Set(std::optional<Engine::DateTime> _dateTime) { current = _dateTime; }

  private:
    static inline std::optional<Engine::DateTime> current;
};

} // namespace Brindell::Zintar2::Daily
