// Finds out whether the internet can be reached by asking a short list of web hosts, and reads the
// server's date from the first one that answers: that date, not the device clock, is the game's "today".
// The requests run on worker threads; the routine, the status, its event and the callback run on the
// main thread.
#pragma once

#include "brindell/Productivity/Runtime/InternetStatus.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Productivity
{

class InternetChecker
{
  public:
    InternetChecker() = delete;

    static constexpr int HTTP_MOVED_PERMANENTLY = 301;
    static constexpr int HTTP_FOUND = 302;
    static constexpr std::string_view ERR_REDIRECT_LIMIT_EXCEEDED = "redirect limit exceeded";
    static constexpr int TIMEOUT = 5;

    // Reached or not, and the server date in the device's local time when the answer carried one.
    using Callback = std::function<void(bool _reached, std::optional<Engine::DateTime> _serverDate)>;

    // The probe addresses, tried in order. They come from the settings at start-up, never from code:
    // empty until then, and a check with no address ends unreachable.
    static const std::vector<std::string>& domainNames();
    static const std::vector<std::string>& chinaDomainNames();
    // Both lists take the same addresses.
    static void SetDomainNames(std::vector<std::string> _addresses);
    // Seconds per request: TIMEOUT unless changed (tests shorten it).
    static double TimeoutSeconds();
    static void SetTimeoutSeconds(double _seconds);

    // With no network reported by the device: the status becomes Unreachable, the callback gets
    // (false, no date) before this returns, and the result is an empty routine. Otherwise the probe
    // routine, which checks nothing until its caller runs it.
    static Engine::Routine CheckInternetStatus(Callback _callback,
                                               InternetCheckerRegion _region = InternetCheckerRegion::Global);

    static InternetStatus LastKnownStatus();
    static bool IsReachable() { return LastKnownStatus() == InternetStatus::Reachable; }
    // Raised when the status changes, except for the first status ever established.
    static Engine::Event<InternetStatus>& OnReachabilityStatusChanged();

    // The fixed-length HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", day name agreeing with the date) as
    // local time; absent for any other form.
    static std::optional<Engine::DateTime> ParseServerDate(std::string_view _header);
    // The same text read as UTC, without the conversion.
    static std::optional<Engine::DateTime> ParseHttpDate(std::string_view _header);

    // Back to Undefined, the event's subscribers kept; for tests and tools that start over.
    static void ResetStatus();

  private:
    static void SetLastKnownStatus(InternetStatus _status);
    static Engine::Routine ProbeRoutine(Callback _callback, std::vector<std::string> _addresses);
};

} // namespace Brindell::Productivity
