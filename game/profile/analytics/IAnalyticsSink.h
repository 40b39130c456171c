// Where analytics events go. The game's own sink sends nothing; tests put a recording one in its place.
#pragma once

#include "game/profile/analytics/AnalyticsParameter.h"

#include <string_view>
#include <vector>

namespace Brindell::Zintar2::App
{

class IAnalyticsSink
{
  public:
    virtual ~IAnalyticsSink() = default;
    // Never fails and never blocks; may be called from any thread.
    virtual void Send(std::string_view _eventName, const std::vector<AnalyticsParameter>& _parameters) = 0;
};

} // namespace Brindell::Zintar2::App
