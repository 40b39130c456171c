// A figure of the statistics screen that counts up from zero to its values when the screen opens.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsAnimatable : public Engine::Component
{
  public:
    static constexpr float DURATION = 0.5f;
    float Duration() const { return DURATION; }

    // Puts the figure at its zero and answers the tween (on real time, bound to the figure) that counts it
    // up to its values; none when there is nothing to count.
    virtual std::optional<Engine::Tween> Animate() = 0;

  protected:
    // A progress from 0 to 1 over the duration, each step shown by _show; the values exactly at the end.
    Engine::Tween CountUp(std::function<void(float)> _show);
};

} // namespace Brindell::Zintar2::PlayerStats
