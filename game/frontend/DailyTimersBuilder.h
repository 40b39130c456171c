// The daily countdowns on the screens: the daily carousel's panel (a clock and a calendar page that say when
// the next level comes, and the time left until then) and the gift's line with the time left until the next
// gift.
#pragma once

#include <glm/vec2.hpp>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class UIElement;
}
namespace Brindell::Zintar2::Daily
{
class DailyLevelTimer;
class DailyRewardTimer;
} // namespace Brindell::Zintar2::Daily

namespace Brindell::Zintar2::FrontEnd
{

class LevelsManager;
class MovableControl;

class DailyTimersBuilder
{
  public:
    DailyTimersBuilder() = delete;

    struct LevelTimer
    {
        Daily::DailyLevelTimer* timer = nullptr;
        // The panel, which slides in with the daily section.
        MovableControl* control = nullptr;
    };

    // The daily section's panel, centred at _position from the top of _screens; its timer follows the level
    // in front of _dailyLevels.
    static LevelTimer BuildLevelTimer(Engine::GameObject& _host, Engine::UI::UIElement& _screens,
                                      const LevelsManager& _dailyLevels, glm::vec2 _position);
    // The gift's line, centred at _position from the centre of _parent.
    static Daily::DailyRewardTimer* BuildRewardTimer(Engine::GameObject& _host,
                                                     Engine::UI::UIElement& _parent, glm::vec2 _position);
};

} // namespace Brindell::Zintar2::FrontEnd
