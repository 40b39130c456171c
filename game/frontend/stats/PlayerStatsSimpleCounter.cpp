// The single counter.
#include "game/frontend/stats/PlayerStatsSimpleCounter.h"

#include "engine/ui/UIElement.h"

#include <cmath>

namespace Brindell::Zintar2::PlayerStats
{

// Shows one optional number, or a substitute when there is none. RefreshStats stores and draws it;
// Animate counts up to the stored number.
void PlayerStatsSimpleCounter::RefreshStats(std::optional<int> _value)
{
    value = _value;
    Display(value);
}

void PlayerStatsSimpleCounter::Display(std::optional<int> _shown)
{
    // Number and unit are hidden only if a substitute element exists; otherwise the label stays as
    // it is and carries the "-".
    if (noValueElement != nullptr)
    {
        noValueElement->SetActive(!_shown);
        if (unitElement != nullptr)
            unitElement->SetActive(_shown.has_value());
        if (counterText != nullptr)
            counterText->Element().SetActive(_shown.has_value());
    }
    if (counterText != nullptr)
        counterText->SetText(_shown ? std::to_string(*_shown) : "-");
}

std::optional<Engine::Tween> PlayerStatsSimpleCounter::Animate()
{
    Display(value);
    // Without a number there is nothing to count, so the caller gets no tween.
    if (!value)
        return std::nullopt;
    const int target = *value;
    return CountUp([this, target](float _progress)
                   { Display(static_cast<int>(std::floor(static_cast<float>(target) * _progress))); });
}

} // namespace Brindell::Zintar2::PlayerStats
