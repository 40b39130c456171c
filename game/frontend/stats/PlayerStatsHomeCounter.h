// The menu's small rank panel: the rank name, a bar of progress inside the rank and "stars/top". Stars
// earned while it is away are animated in the next time it slides in, through a new rank when they cross
// one.
#pragma once

#include "game/frontend/MovableControl.h"
#include "game/profile/PlayerRankInfo.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <string>

namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
}

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsHomeCounter : public FrontEnd::MovableControl
{
  public:
    static constexpr float UPDATE_DURATION = 0.5f;
    // How far the rank name lifts while it changes, in layout units.
    static constexpr float NAME_LIFT = 16.0f;

    Engine::UI::RectTransform* fillMask = nullptr;
    Engine::UI::RectTransform* fillContent = nullptr;
    Engine::UI::Label* completionText = nullptr;
    Engine::UI::Label* rankNameText = nullptr;
    Internationalization::UITranslate* rankNameTextTranslate = nullptr;
    PlayerRankInfo currentRankInfo;
    std::optional<PlayerRankInfo> nextRankInfoToDisplay;

    // Slides in, then animates a rank that changed since the last time.
    void Show(float _delay, bool _instant) override;
    void RefreshVisualElements(float _completionRatio, int _stars, int _maxStars,
                               const std::string& _i18nKey);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnStarsUnlocked();
    void Display(const PlayerRankInfo& _info);
    void PlayUpdateAnimation();
    void SetNameLift(float _y, float _alpha);

    Engine::Sequence updateSequence;
    SaveSystem::PlayerState* observedState = nullptr;
    Engine::SubscriptionId starsSubscription = 0;
};

} // namespace Brindell::Zintar2::PlayerStats
