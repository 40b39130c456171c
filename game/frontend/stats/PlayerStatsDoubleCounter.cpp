// The paired counter.
#include "game/frontend/stats/PlayerStatsDoubleCounter.h"

#include <cmath>

namespace Brindell::Zintar2::PlayerStats
{

// Stores the values as well as showing them, because Animate later counts up to the stored pair.
void PlayerStatsDoubleCounter::RefreshStats(int _first, int _second)
{
    firstValue = _first;
    secondValue = _second;
    Display(firstValue, secondValue);
}

void PlayerStatsDoubleCounter::Display(int _first, int _second)
{
    if (firstCounterText != nullptr)
        firstCounterText->SetText(std::to_string(_first));
    if (secondCounterText != nullptr)
        secondCounterText->SetText(std::to_string(_second));
}

std::optional<Engine::Tween> PlayerStatsDoubleCounter::Animate()
{
    // Zero is shown at once, so the final values are not seen while the tween waits to start.
    Display(0, 0);
    return CountUp(
        [this](float _progress)
        {
            // The fields are read at each step, so a refresh during the count is picked up.
            // Rounding down means 7 shows as 3 at half progress, and the full value appears only
            // at the end.
            Display(static_cast<int>(std::floor(static_cast<float>(firstValue) * _progress)),
                    static_cast<int>(std::floor(static_cast<float>(secondValue) * _progress)));
        });
}

} // namespace Brindell::Zintar2::PlayerStats
