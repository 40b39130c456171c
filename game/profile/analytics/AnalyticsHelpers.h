// The game's analytics calls. The sink sends nothing: every form returns at once without effect, so a
// call can stand anywhere in the game's flow. Tests may put a recording sink in its place, and the
// developer tools may listen on the main thread to what the game would have reported.
#pragma once

#include "game/profile/analytics/AnalyticsParameter.h"
#include "game/profile/analytics/IAnalyticsSink.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::App
{

class AnalyticsHelpers
{
  public:
    AnalyticsHelpers() = delete;

    static void LogEvent(std::string_view _eventName)
    {
        LogEvent(_eventName, std::vector<AnalyticsParameter>{});
    }
    static void LogEvent(std::string_view _eventName, const std::vector<AnalyticsParameter>& _parameters);
    static void LogEvent(std::string_view _eventName, const AnalyticsParameter& _parameter)
    {
        LogEvent(_eventName, std::vector<AnalyticsParameter>{_parameter});
    }
    static void LogEvent(std::string_view _eventName, std::string_view _parameterName,
                         std::string_view _value)
    {
        LogEvent(_eventName, AnalyticsParameter(_parameterName, _value));
    }
    static void LogEvent(std::string_view _eventName, std::string_view _parameterName, std::int64_t _value)
    {
        LogEvent(_eventName, AnalyticsParameter(_parameterName, _value));
    }
    static void LogEvent(std::string_view _eventName, std::string_view _parameterName, int _value)
    {
        LogEvent(_eventName, _parameterName, std::int64_t{_value});
    }
    static void LogEvent(std::string_view _eventName, std::string_view _parameterName, double _value)
    {
        LogEvent(_eventName, AnalyticsParameter(_parameterName, _value));
    }

    // Every character that is not a letter, a digit or "_" becomes "_", runs of "_" become one, and
    // the ends lose theirs: "Level Start!" gives "Level_Start".
    static std::string SanitizeEventName(std::string_view _eventName);

    // The sink events go to; null puts back the one that sends nothing.
    static void SetSink(IAnalyticsSink* _sink);
    static IAnalyticsSink& Sink();

    // Raised on the main thread for each event, after the sink.
    static Engine::Event<const std::string&, const std::vector<AnalyticsParameter>&>& OnEventLogged()
    {
        static Engine::Event<const std::string&, const std::vector<AnalyticsParameter>&> event;
        return event;
    }
};

} // namespace Brindell::Zintar2::App
