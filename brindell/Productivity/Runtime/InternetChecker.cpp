// The probe walks the addresses one request at a time and stops at the first host that answers.
#include "brindell/Productivity/Runtime/InternetChecker.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/routines/WaitUntil.h"

#include <array>
#include <cctype>
#include <memory>

namespace Brindell::Productivity
{
namespace
{
// Finds out whether the internet can be reached by sending HTTP requests to a configurable list of
// addresses, and takes the local time from the answering server's date header. CheckInternetStatus
// asks the device first and starts ProbeRoutine only when a network is present. Either path ends
// by storing the status and then calling the callback. Addresses, timeout, last status and the
// change event are shared by the whole process, and the list starts empty, so SetDomainNames has
// to come before a probe that should succeed.
struct CheckerState
{
    std::vector<std::string> addresses;
    double timeoutSeconds = InternetChecker::TIMEOUT;
    InternetStatus lastKnownStatus = InternetStatus::Undefined;
    Engine::Event<InternetStatus> onReachabilityStatusChanged;
};

CheckerState& State()
{
    static CheckerState state;
    return state;
}

constexpr std::array<std::string_view, 7> DAY_NAMES = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Needs _at + _count to lie within the text, which ParseHttpDate ensures by checking the length
// first. Signs and spaces are refused, and on false _value may hold the digits read so far.
bool ReadDigits(std::string_view _text, std::size_t _at, std::size_t _count, int& _value)
{
    _value = 0;
    for (std::size_t i = _at; i < _at + _count; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(_text[i])))
            return false;
        _value = _value * 10 + (_text[i] - '0');
    }
    return true;
}

// Zero-based and case-sensitive, with -1 for an unknown name.
template <std::size_t N>
int IndexOfName(const std::array<std::string_view, N>& _names, std::string_view _name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (_names[i] == _name)
            return static_cast<int>(i);
    return -1;
}

std::string ToLower(std::string_view _text)
{
    std::string lower(_text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

// Outside the anonymous namespace: the probe's coroutine frame holds one, and a frame whose fields have no
// linkage is warned about when the sources are compiled in batches.
struct PendingRequest
{
    bool done = false;
    Engine::HttpResponse response;
};

namespace
{
// Null when the request cannot be created.
std::shared_ptr<PendingRequest> StartRequest(const std::string& _address,
                                             const Engine::HttpGetOptions& _options)
{
    // The completion handler and the waiting routine share ownership, so the handler still has
    // somewhere to write if the routine is gone by then.
    auto request = std::make_shared<PendingRequest>();
    const bool started = Engine::Http::Get(_address, _options,
                                           [request](const Engine::HttpResponse& _response)
                                           {
                                               // The response is stored before the flag, since a
                                               // waiter that sees done reads the response straight
                                               // away.
                                               request->response = _response;
                                               request->done = true;
                                           });
    return started ? request : nullptr;
}

// A host is reached when it answered, or answered with the redirect the limit of 0 refused.
bool IsReached(const Engine::HttpResponse& _response, const std::string& _address,
               std::optional<Engine::DateTime>& _serverDate)
{
    // With a redirect limit of 0 a redirect comes back as a failure, yet it proves that a host
    // answered. Status and error text must both match, so another failure carrying a 301 or 302 is
    // not counted.
    const bool redirected = (_response.statusCode == InternetChecker::HTTP_MOVED_PERMANENTLY ||
                             _response.statusCode == InternetChecker::HTTP_FOUND) &&
                            ToLower(_response.error) == InternetChecker::ERR_REDIRECT_LIMIT_EXCEEDED;
    if (!_response.Succeeded() && !redirected)
        return false;
    const std::optional<std::string> header = _response.GetHeader("date");
    if (header)
    {
        // A date that cannot be parsed costs only the server date; the host still counts as
        // reached.
        _serverDate = InternetChecker::ParseServerDate(*header);
        if (!_serverDate)
            Engine::Log::Warning("InternetChecker.CheckInternetStatus: the date \"" + *header + "\" of " +
                                 _address + " is not an HTTP date; no server date this time");
    }
    return true;
}
} // namespace

const std::vector<std::string>& InternetChecker::domainNames()
{
    return State().addresses;
}

const std::vector<std::string>& InternetChecker::chinaDomainNames()
{
    return State().addresses;
}

void InternetChecker::SetDomainNames(std::vector<std::string> _addresses)
{
    State().addresses = std::move(_addresses);
}

double InternetChecker::TimeoutSeconds()
{
    return State().timeoutSeconds;
}

void InternetChecker::SetTimeoutSeconds(double _seconds)
{
    State().timeoutSeconds = _seconds;
}

InternetStatus InternetChecker::LastKnownStatus()
{
    return State().lastKnownStatus;
}

Engine::Event<InternetStatus>& InternetChecker::OnReachabilityStatusChanged()
{
    return State().onReachabilityStatusChanged;
}

// Raises no event, and the next result will not raise one either, because it replaces Undefined.
void InternetChecker::ResetStatus()
{
    State().lastKnownStatus = InternetStatus::Undefined;
}

// The event is raised only for a change between known results: Undefined to Reachable is silent,
// Reachable to Unreachable raises, and a repeated status does nothing. The new status is stored
// first, so a handler that reads LastKnownStatus sees it.
void InternetChecker::SetLastKnownStatus(InternetStatus _status)
{
    CheckerState& state = State();
    if (state.lastKnownStatus == _status)
        return;
    const InternetStatus previous = state.lastKnownStatus;
    state.lastKnownStatus = _status;
    if (previous != InternetStatus::Undefined)
        state.onReachabilityStatusChanged.Raise(_status);
}

// Accepts just the fixed 29-character form, reading each part at its fixed offset. In the example
// below the day is at 5, the year at 12 and the hour at 17. The length is tested first because the
// later index and substr calls rely on it.
std::optional<Engine::DateTime> InternetChecker::ParseHttpDate(std::string_view _header)
{
    // "Sun, 06 Nov 1994 08:49:37 GMT"
    if (_header.size() != 29 || _header.substr(3, 2) != ", " || _header[7] != ' ' || _header[11] != ' ' ||
        _header[16] != ' ' || _header[19] != ':' || _header[22] != ':' || _header.substr(25) != " GMT")
        return std::nullopt;
    const int dayOfWeek = IndexOfName(DAY_NAMES, _header.substr(0, 3));
    const int month = IndexOfName(MONTH_NAMES, _header.substr(8, 3));
    Engine::DateTime date;
    if (dayOfWeek < 0 || month < 0 || !ReadDigits(_header, 5, 2, date.day) ||
        !ReadDigits(_header, 12, 4, date.year) || !ReadDigits(_header, 17, 2, date.hour) ||
        !ReadDigits(_header, 20, 2, date.minute) || !ReadDigits(_header, 23, 2, date.second))
        return std::nullopt;
    // The name table counts from 0, so "Nov" at index 10 becomes month 11.
    date.month = month + 1;
    // The weekday has to agree with the date: 6 November 1994 was a Sunday, index 0, so the same
    // text starting with "Mon" is refused.
    if (date.year < 1 || !date.IsValid() || date.DayOfWeek() != dayOfWeek)
        return std::nullopt;
    return date;
}

std::optional<Engine::DateTime> InternetChecker::ParseServerDate(std::string_view _header)
{
    const std::optional<Engine::DateTime> utc = ParseHttpDate(_header);
    if (!utc)
        return std::nullopt;
    return Engine::Clock::UtcToLocal(*utc);
}

// This is a plain function, not a coroutine. Without a network the callback has already run by the
// time the empty routine is returned.
Engine::Routine InternetChecker::CheckInternetStatus(Callback _callback, InternetCheckerRegion _region)
{
    const Engine::NetworkReachability reachability = Engine::Device::InternetReachability();
    if (reachability == Engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
        reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        return ProbeRoutine(std::move(_callback),
                            _region == InternetCheckerRegion::China ? chinaDomainNames() : domainNames());
    SetLastKnownStatus(InternetStatus::Unreachable);
    if (_callback)
        _callback(false, std::nullopt);
    return {};
}

// The addresses are taken by value so that the suspended routine owns its list, and a
// SetDomainNames call during the probe does not disturb it.
Engine::Routine InternetChecker::ProbeRoutine(Callback _callback, std::vector<std::string> _addresses)
{
    Engine::HttpGetOptions options;
    // The timeout is read once, but each request gets it in full, so a list of silent hosts can
    // take the sum of their timeouts.
    options.timeoutSeconds = TimeoutSeconds();
    options.redirectLimit = 0;
    for (std::size_t i = 0; i < _addresses.size(); ++i)
    {
        std::shared_ptr<PendingRequest> request = StartRequest(_addresses[i], options);
        // A request that cannot be created is skipped without waiting, since its completion
        // handler could not be relied on to end the wait.
        if (!request)
            continue;
        Engine::WaitUntil completion([request] { return request->done; });
        co_await completion;
        std::optional<Engine::DateTime> serverDate;
        if (IsReached(request->response, _addresses[i], serverDate))
        {
            // The status is updated before the callback, so change handlers run first and the
            // callback sees the new value.
            SetLastKnownStatus(InternetStatus::Reachable);
            if (_callback)
                _callback(true, serverDate);
            co_return;
        }
    }
    // Reached when no address answered, which includes an empty list.
    SetLastKnownStatus(InternetStatus::Unreachable);
    if (_callback)
        _callback(false, std::nullopt);
}

} // namespace Brindell::Productivity
