// Each check runs as a routine of the updater, so it stops with the updater's object.
#include "game/app/ServerTimeUpdater.h"

#include "engine/core/Time.h"

namespace Brindell::Zintar2::App
{
namespace
{
struct UpdaterState
{
    std::optional<Engine::DateTime> serverDateTime;
    std::optional<Engine::DateTime> lastValidDateTime;
    Engine::Event<Engine::DateTime> onDateChanged;
};

UpdaterState& State()
{
    static UpdaterState state;
    return state;
}
} // namespace

const std::optional<Engine::DateTime>& ServerTimeUpdater::ServerDateTime()
{
    return State().serverDateTime;
}

Engine::Event<Engine::DateTime>& ServerTimeUpdater::OnDateChanged()
{
    return State().onDateChanged;
}

void ServerTimeUpdater::OnServerTimeReceived(bool _reached, std::optional<Engine::DateTime> _serverDate)
{
    UpdaterState& state = State();
    if (!_reached || !_serverDate)
    {
        state.serverDateTime.reset();
        return;
    }
    state.serverDateTime = _serverDate;
    const std::optional<Engine::DateTime> previous = state.lastValidDateTime;
    state.lastValidDateTime = _serverDate;
    if (previous && previous->Date() != _serverDate->Date())
        state.onDateChanged.Raise(_serverDate->Date());
}

void ServerTimeUpdater::Reset()
{
    State().serverDateTime.reset();
    State().lastValidDateTime.reset();
}

void ServerTimeUpdater::Start()
{
    RequestServerTime();
}

void ServerTimeUpdater::Update()
{
    m_secondsSinceCheck += Engine::Time::unscaledDeltaTime;
    if (m_secondsSinceCheck < TIME_REFRESH_PERIOD_SECONDS)
        return;
    m_secondsSinceCheck = 0.0f;
    RequestServerTime();
}

void ServerTimeUpdater::RequestServerTime()
{
    Engine::Routine check = Productivity::InternetChecker::CheckInternetStatus(&OnServerTimeReceived);
    if (check.IsValid())
        StartCoroutine(std::move(check));
}

} // namespace Brindell::Zintar2::App
