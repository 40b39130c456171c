#include "game/app/PopupManager.h"

#include "engine/core/Time.h"

#include <utility>

namespace Brindell::Zintar2::App
{

void PopupManager::Show(Popup _popup)
{
    if (_popup.pause && !pausedTimeScale)
    {
        pausedTimeScale = Engine::Time::timeScale;
        Engine::Time::timeScale = 0.0f;
    }
    current = std::move(_popup);
    OnShown().Raise(*current);
}

void PopupManager::Close(bool _firstButton)
{
    if (!current)
        return;
    current.reset();
    if (pausedTimeScale)
        Engine::Time::timeScale = *std::exchange(pausedTimeScale, std::nullopt);
    // A listener may show the next popup and wait for its close: it must not be called for this one.
    std::vector<std::function<void(bool)>> listeners = std::exchange(onceClosed, {});
    for (const auto& listener : listeners)
        listener(_firstButton);
}

void PopupManager::Reset()
{
    current.reset();
    onceClosed.clear();
    pausedTimeScale.reset();
}

} // namespace Brindell::Zintar2::App
