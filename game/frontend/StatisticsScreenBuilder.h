// Lays out the statistics screen of the main menu: the title and back button, a first page with the rank
// (badge, name, bar, play time) and six figure tiles, a second page with one row per main track, the page
// dots and the page buttons. The screen is closed once built; Show() opens it.
#pragma once

#include <string>
#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class UIElement;
}
namespace Brindell::Zintar2::PlayerStats
{
class PlayerStatsManager;
}

namespace Brindell::Zintar2::FrontEnd
{

class StatisticsScreenBuilder
{
  public:
    StatisticsScreenBuilder() = delete;

    // The screen over _parent (stretched to it); its components live under _host. _trackIds are the
    // tracks of the second page, in order.
    static PlayerStats::PlayerStatsManager* Build(Engine::UI::UIElement& _parent, Engine::GameObject& _host,
                                                  const std::vector<std::string>& _trackIds);
};

} // namespace Brindell::Zintar2::FrontEnd
