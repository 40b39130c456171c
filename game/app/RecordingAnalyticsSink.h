// An analytics sink that keeps every event it is given, in order, for tests; safe from any thread.
#pragma once

#include "game/profile/analytics/IAnalyticsSink.h"

#include <mutex>
#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class RecordingAnalyticsSink : public IAnalyticsSink
{
  public:
    struct Event
    {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void Send(std::string_view _eventName, const std::vector<AnalyticsParameter>& _parameters) override
    {
        std::lock_guard lock(mutex);
        events.push_back(Event{std::string(_eventName), _parameters});
    }
    std::vector<Event> Events() const
    {
        std::lock_guard lock(mutex);
        return events;
    }

  private:
    mutable std::mutex mutex;
    std::vector<Event> events;
};

} // namespace Brindell::Zintar2::App
