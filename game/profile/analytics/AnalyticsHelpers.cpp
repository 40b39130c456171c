/*
 * Passes each event to the current sink and then, when the call comes from the main thread, to the
 * listeners of OnEventLogged. The sink is one atomic pointer shared by all threads, and it starts
 * at a built-in sink that drops what it gets. SetSink does not take ownership, so a replacement
 * must stay alive until it has been replaced and no call still uses it.
 */
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <atomic>
#include <regex>
#include <thread>

namespace Brindell::Zintar2::App
{
namespace
{
// The sink of the game: the analytics service is not there, and nothing is sent anywhere.
class SilentSink : public IAnalyticsSink
{
  public:
    void Send(std::string_view, const std::vector<AnalyticsParameter>&) override {}
};

SilentSink g_silent;
std::atomic<IAnalyticsSink*> g_sink{&g_silent};

std::thread::id MainThread()
{
    static const std::thread::id main = std::this_thread::get_id();
    return main;
}
// Runs the look-up while globals are initialised, so the id kept is that of the thread doing this
// and not of the first thread to log.
const std::thread::id g_mainThread = MainThread();
} // namespace

void AnalyticsHelpers::LogEvent(std::string_view _eventName,
                                const std::vector<AnalyticsParameter>& _parameters)
{
    g_sink.load()->Send(_eventName, _parameters);
    // The listeners live on the main thread; other threads only reach the sink.
    if (std::this_thread::get_id() == g_mainThread)
        OnEventLogged().Raise(std::string(_eventName), _parameters);
}

std::string AnalyticsHelpers::SanitizeEventName(std::string_view _eventName)
{
    static const std::regex invalidCharactersRegex("[^a-z0-9_]", std::regex::icase);
    static const std::regex underscoreGroupsRegex("_{2,}");
    std::string name = std::regex_replace(std::string(_eventName), invalidCharactersRegex, "_");
    name = std::regex_replace(name, underscoreGroupsRegex, "_");
    const std::size_t first = name.find_first_not_of('_');
    // A name made only of replaced characters, such as "!!!", has become "_" by now and gives an
    // empty result.
    if (first == std::string::npos)
        return {};
    const std::size_t last = name.find_last_not_of('_');
    return name.substr(first, last - first + 1);
}

void AnalyticsHelpers::SetSink(IAnalyticsSink* _sink)
{
    g_sink = _sink != nullptr ? _sink : &g_silent;
}

IAnalyticsSink& AnalyticsHelpers::Sink()
{
    return *g_sink.load();
}

} // namespace Brindell::Zintar2::App
