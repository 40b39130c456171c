// The ring counter.
#include "game/frontend/stats/PlayerStatsRingCounter.h"

#include <cmath>

namespace Brindell::Zintar2::PlayerStats
{

// Draws a value as a share of its maximum: ring, percentage and ratio text. RefreshStats stores
// the figures and draws them at once, and Animate later counts from zero up to those stored
// figures.
void PlayerStatsRingCounter::RefreshStats(int _value, int _maxValue)
{
    value = _value;
    maxValue = _maxValue;
    // A whole of nothing (no level, no collectible in the content) is shown empty rather than as 0/0.
    completionRatio = maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0.0f;
    Display(completionRatio, value);
}

void PlayerStatsRingCounter::Display(float _ratio, int _value)
{
    if (ringImage != nullptr)
        ringImage->fillAmount = _ratio;
    // Rounded up, so a small share does not read 0%: 1 of 300 is 0.33 and shows 1%.
    if (percentText != nullptr)
        percentText->SetText(std::to_string(static_cast<int>(std::ceil(_ratio * 100.0f))) + "%");
    if (ratioText != nullptr)
        ratioText->SetText("<color=\"white\">" + std::to_string(_value) + "</color>/" +
                           std::to_string(maxValue));
}

std::optional<Engine::Tween> PlayerStatsRingCounter::Animate()
{
    Display(0.0f, 0);
    return CountUp(
        [this](float _progress)
        {
            // The last step draws the stored figures themselves, so the end state owes nothing to
            // scaling or rounding down.
            if (_progress >= 1.0f)
                Display(completionRatio, value);
            else
                Display(completionRatio * _progress,
                        static_cast<int>(std::floor(static_cast<float>(value) * _progress)));
        });
}

} // namespace Brindell::Zintar2::PlayerStats
