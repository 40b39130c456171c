// Builds the diamond counter with its reward screen and the daily gift on a canvas of the screens'
// reference units, driven by components on new objects under a host.
#pragma once

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class UIElement;
}

namespace Brindell::Zintar2::FrontEnd
{

class DailyRewardManager;
class MoneyManager;

class RewardScreensBuilder
{
  public:
    RewardScreensBuilder() = delete;

    static constexpr int FLYING_DIAMONDS = 20;

    static MoneyManager* BuildMoney(Engine::UI::UIElement& _root, Engine::GameObject& _host);
    static DailyRewardManager* BuildDailyGift(Engine::UI::UIElement& _root, Engine::GameObject& _host);
};

} // namespace Brindell::Zintar2::FrontEnd
