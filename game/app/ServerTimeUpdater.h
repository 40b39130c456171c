// The server date and time of the whole game, refreshed by a reachability check every 30 seconds of
// real time, with an event when the date moves on. Daily levels and rewards read it, never the device
// clock.
#pragma once

#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Brindell::Zintar2::App
{

class ServerTimeUpdater : public Engine::Component
{
  public:
    static constexpr float TIME_REFRESH_PERIOD_SECONDS = 30.0f;

    // Local time of the last successful check; absent before one and after a failed one.
    static const std::optional<Engine::DateTime>& ServerDateTime();
    // The new date, when a server time falls on another date than the last valid one (not for the first).
    static Engine::Event<Engine::DateTime>& OnDateChanged();

    // What one check found: a reached host with a date sets it; anything else clears it.
    static void OnServerTimeReceived(bool _reached, std::optional<Engine::DateTime> _serverDate);
    // Forgets the date and the last valid one (the event's subscribers stay).
    static void Reset();

  protected:
    void Start() override;
    void Update() override;

  private:
    void RequestServerTime();

    float m_secondsSinceCheck = 0.0f;
};

} // namespace Brindell::Zintar2::App
