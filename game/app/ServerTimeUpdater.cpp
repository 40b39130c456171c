// The polling runs on the shared routine runner, so it lives apart from any scene object.
#include "game/app/ServerTimeUpdater.h"

#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "engine/core/Culture.h"
#include "engine/routines/WaitForRoutine.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "game/levels/daily/ServerDate.h"

namespace Brindell::Zintar2::App
{
namespace
{
// One state for the whole process, reached through State() and made on first use. Reset clears it
// field by field, leaving the two events and their listeners in place.
struct UpdaterState
{
    // The reference for a new calendar date: what the last successful poll gave (none included).
    std::optional<Engine::DateTime> lastValidServerDateTime;
    Engine::Event<bool, std::optional<Engine::DateTime>> onDateTimeUpdated;
    Engine::Event<Engine::DateTime> onDateChanged;
    ServerTimeUpdater::Checker checker;
    Engine::RoutineHandle polling;
    bool started = false;
};

UpdaterState& State()
{
    static UpdaterState state;
    return state;
}

Engine::Routine RunCheck()
{
    // Looked up again for each poll, so a checker set while the polling runs takes effect from the
    // next round.
    const ServerTimeUpdater::Checker& checker = State().checker;
    if (checker)
        return checker(&ServerTimeUpdater::UpdateTimeFromInternet);
    return Productivity::InternetChecker::CheckInternetStatus(&ServerTimeUpdater::UpdateTimeFromInternet);
}

Engine::Routine Poll()
{
    while (true)
    {
        // The check is awaited to its end before the wait begins, so two checks never overlap and
        // the time between starts is 30 seconds plus the check's own duration. An invalid routine
        // is skipped, but the wait still follows, which keeps the loop from spinning.
        Engine::Routine check = RunCheck();
        if (check.IsValid())
            co_await Engine::WaitForRoutine(GameObjects::CoroutineRunner::RunCoroutine(std::move(check)));
        co_await Engine::WaitForSecondsRealtime(
            static_cast<float>(ServerTimeUpdater::TIME_REFRESH_PERIOD_SECONDS));
    }
}
} // namespace

const std::optional<Engine::DateTime>& ServerTimeUpdater::ServerDateTime()
{
    return Daily::ServerDate::Current();
}

std::string ServerTimeUpdater::ServerDateTimeString()
{
    // Reads the date kept by ServerDate, so the text falls back to NO_TIME as soon as a poll
    // fails.
    const std::optional<Engine::DateTime>& date = Daily::ServerDate::Current();
    if (!date)
        return NO_TIME;
    return Engine::Culture::FormatShortDate(date->year, date->month, date->day, Engine::Culture::Current());
}

Engine::Event<bool, std::optional<Engine::DateTime>>& ServerTimeUpdater::OnDateTimeUpdated()
{
    return State().onDateTimeUpdated;
}

Engine::Event<Engine::DateTime>& ServerTimeUpdater::OnDateChanged()
{
    return State().onDateChanged;
}

void ServerTimeUpdater::UpdateTimeFromInternet(bool _internetStatusOk,
                                               std::optional<Engine::DateTime> _dateTime)
{
    UpdaterState& state = State();
    if (!_internetStatusOk)
    {
        // A failure leaves the reference alone: coming back online on a later day is a new date.
        Daily::ServerDate::Set(std::nullopt);
        state.onDateTimeUpdated.Raise(false, std::nullopt);
        return;
    }
    Daily::ServerDate::Set(_dateTime);
    const std::optional<Engine::DateTime>& serverDateTime = Daily::ServerDate::Current();
    // Both dates must be known, so the first successful poll raises no change. Only the calendar
    // day counts: a poll on Monday, a failed one, then one on Tuesday raises the event once, on
    // Tuesday.
    const bool dateChanged = state.lastValidServerDateTime.has_value() && serverDateTime.has_value() &&
                             state.lastValidServerDateTime->Date() != serverDateTime->Date();
    // Stored before the events are raised, so a listener that triggers another update compares
    // against the new date.
    state.lastValidServerDateTime = serverDateTime;
    if (dateChanged)
        state.onDateChanged.Raise(*serverDateTime);
    state.onDateTimeUpdated.Raise(true, serverDateTime);
}

void ServerTimeUpdater::EnsureStarted()
{
    UpdaterState& state = State();
    if (state.started)
        return;
    state.polling = GameObjects::CoroutineRunner::RunCoroutine(Poll());
    // An empty handle means that the runner did not take the routine; started then stays false and
    // a later call tries again.
    state.started = !state.polling.IsEmpty();
}

bool ServerTimeUpdater::IsPolling()
{
    return State().started;
}

void ServerTimeUpdater::SetChecker(Checker _checker)
{
    State().checker = std::move(_checker);
}

void ServerTimeUpdater::Reset()
{
    UpdaterState& state = State();
    // The loop is stopped before the state is cleared, so it cannot start another check from a
    // half-cleared state.
    if (state.started)
        GameObjects::CoroutineRunner::KillCoroutine(state.polling);
    state.polling = {};
    state.started = false;
    Daily::ServerDate::Set(std::nullopt);
    state.lastValidServerDateTime.reset();
    state.checker = nullptr;
}

} // namespace Brindell::Zintar2::App
