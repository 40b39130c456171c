// The game's analytics calls. The sink sends nothing anywhere: each event is only raised locally, so
// that tests and the developer tools can see what the game would have reported.
#pragma once

#include "game/app/AnalyticsParameter.h"

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::App
{

class AnalyticsHelpers
{
  public:
    AnalyticsHelpers() = delete;

    static void LogEvent(std::string_view _eventName) { LogEvent(_eventName, {}); }
    static void LogEvent(std::string_view _eventName, const AnalyticsParameter& _parameter)
    {
        LogEvent(_eventName, std::vector<AnalyticsParameter>{_parameter});
    }
    static void LogEvent(std::string_view _eventName, const std::vector<AnalyticsParameter>& _parameters)
    {
        OnEventLogged().Raise(std::string(_eventName), _parameters);
    }

    static Engine::Event<const std::string&, const std::vector<AnalyticsParameter>&>& OnEventLogged()
    {
        static Engine::Event<const std::string&, const std::vector<AnalyticsParameter>&> event;
        return event;
    }
};

} // namespace Brindell::Zintar2::App
