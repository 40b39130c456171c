// The date and time of the outside world, read from a web server's answer, so that daily levels and
// gifts follow the server's calendar and not the device clock. From its start (at boot) it polls the
// reachability check, then waits 30 s of real time, forever; after each poll its listeners hear whether a
// date is known, and, before that, when the calendar date has moved on since the last successful poll.
#pragma once

#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace Brindell::Zintar2::App
{

class ServerTimeUpdater
{
  public:
    ServerTimeUpdater() = delete;

    static constexpr int TIME_REFRESH_PERIOD_SECONDS = 30;
    static constexpr const char* NO_TIME = "no time";

    // Local time of the last poll; absent before one, after a failed one and after one without a date.
    static const std::optional<Engine::DateTime>& ServerDateTime();
    // "no time" without a date, else its date in the current culture's short form.
    static std::string ServerDateTimeString();
    // After every poll: (false, none) when it failed, (true, ServerDateTime) when it answered.
    static Engine::Event<bool, std::optional<Engine::DateTime>>& OnDateTimeUpdated();
    // With the new ServerDateTime, when a successful poll falls on another date than the previous one.
    static Engine::Event<Engine::DateTime>& OnDateChanged();

    // The answer of one check; the polling routine hands it the check's callback.
    static void UpdateTimeFromInternet(bool _internetStatusOk, std::optional<Engine::DateTime> _dateTime);

    // Starts polling on the shared routine runner, once; later calls do nothing.
    static void EnsureStarted();
    static bool IsPolling();

    // What one poll runs: the reachability check over the settings' hosts unless a test gives another.
    using Checker = std::function<Engine::Routine(Productivity::InternetChecker::Callback)>;
    static void SetChecker(Checker _checker);
    // Stops polling and forgets the dates and the checker given (the listeners stay); for tests.
    static void Reset();
};

} // namespace Brindell::Zintar2::App
