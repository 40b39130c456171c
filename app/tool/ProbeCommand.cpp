// "probe": one reachability check against a single address, with the server date it reported.
#include "ToolCommand.h"

#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/http/Http.h"
#include "engine/routines/RoutineScheduler.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Zintar2Tool
{
namespace
{
using Brindell::Productivity::InternetChecker;

// An address that does not answer is a result, not a failure: "unreachable" goes to _out and the
// exit code is still 0. A script has to read the text.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto url = _args.Value("--url");
    if (!url)
    {
        _err << "probe: --url URL is required\n";
        return USAGE_ERROR;
    }
    if (!Engine::Http::IsHttpAddress(*url))
    {
        _err << "probe: only http:// and https:// addresses can be asked, not " << *url << "\n";
        return 1;
    }
    if (const auto timeout = _args.Value("--timeout"))
    {
        char* end = nullptr;
        const double seconds = std::strtod(timeout->c_str(), &end);
        // The end pointer catches both an empty number and trailing text, so "5s" is refused at
        // the "s". Writing the lower bound as a negated comparison also turns away NaN, for which
        // a plain "seconds <= 0" would be false. Infinity and "1e3" fail the upper bound.
        if (end == timeout->c_str() || *end != '\0' || !(seconds > 0.0) || seconds > 60.0)
        {
            _err << "probe: --timeout takes seconds above 0 and up to 60, not " << *timeout << "\n";
            return USAGE_ERROR;
        }
        InternetChecker::SetTimeoutSeconds(seconds);
    }
    InternetChecker::SetDomainNames({*url});

    // The callback writes to these two by reference, so they must outlive the routine. The loop
    // below keeps this scope open until the scheduler reports it finished.
    bool reached = false;
    std::optional<Engine::DateTime> serverDate;
    Engine::RoutineScheduler scheduler;
    const Engine::RoutineHandle check = scheduler.Start(InternetChecker::CheckInternetStatus(
        [&](bool _reached, std::optional<Engine::DateTime> _date)
        {
            reached = _reached;
            serverDate = _date;
        }));
    // The tool's own frame loop: completions are drained, then the routine goes on.
    while (scheduler.IsRunning(check))
    {
        // Sleeps only while a request is under way, which avoids a busy wait without delaying the
        // steps that need no network.
        if (Engine::Http::InFlightCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Engine::MainThreadQueue::Drain();
        scheduler.Advance();
    }
    if (!reached)
        _out << "unreachable\n";
    else if (serverDate)
        _out << "reachable " << serverDate->ToString() << "\n";
    else
        _out << "reachable (no date)\n";
    return 0;
}

const ToolRegistration registration{
    ToolCommand{"probe", "check whether one address answers, and print the server date it gives (local time)",
                "--url URL [--timeout SECONDS]", Run}};
} // namespace
} // namespace Zintar2Tool
