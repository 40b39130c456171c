// A level played on its own, without the main menu (--level), ends through this: the end-of-level buttons
// (back to the levels, retry, next level) over the playfield, the game over's dimmed backdrop, and "the
// level select" standing for a fresh play of the level it has selected (the next one after Next). Back
// also opens the daily gift when one is due, as arriving in the level select would.
#pragma once

#include "game/frontend/results/IEndOfLevelMenu.h"
#include "game/frontend/results/ScreenButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIElement.h"

#include <functional>

namespace Brindell::Zintar2::FrontEnd
{
class DailyRewardManager;
class EndOfLevelFlow;
} // namespace Brindell::Zintar2::FrontEnd

namespace Brindell::Zintar2::App
{

class EndOfLevelMenuStandIn : public Brindell::Zintar2::FrontEnd::IEndOfLevelMenu
{
  public:
    using LevelDefinition = Brindell::Zintar2::Definitions::LevelDefinition;

    // The backdrop under _backdropRoot (behind the result screens), the buttons under _root (over them);
    // _play starts a level from its first room.
    EndOfLevelMenuStandIn(Engine::UI::UIElement& _backdropRoot, Engine::UI::UIElement& _root,
                          Engine::UI::EventSystem& _events,
                          std::function<void(const LevelDefinition&)> _play);
    ~EndOfLevelMenuStandIn() override;
    EndOfLevelMenuStandIn(const EndOfLevelMenuStandIn&) = delete;
    EndOfLevelMenuStandIn& operator=(const EndOfLevelMenuStandIn&) = delete;
    void Bind(Brindell::Zintar2::FrontEnd::EndOfLevelFlow& _flow,
              Brindell::Zintar2::FrontEnd::DailyRewardManager* _dailyGift);

    // The level after this one in its track, or none.
    static const LevelDefinition* NextLevelInTrack(const LevelDefinition& _level);
    static const LevelDefinition*
    LevelAtGlobalIndex(const Brindell::Zintar2::Definitions::TrackDefinition& _track, int _globalIndex);

    void GoToLevelSection(Then _end) override;
    void GotoSubSection(const Brindell::Zintar2::Definitions::TrackDefinition& _track, Then _end) override;
    bool HasNextLevel() const override;
    const LevelDefinition* SelectedLevel() const override;
    void SetCubeToGold(Then _then) override { _then(); }
    void GotoNextItem(Then _then) override;
    void UnlockNextLevel(Then _then) override { _then(); }
    void GotoItem(int _globalIndex, Then _then) override;
    void UnlockLevelViz(const std::string&, int, Then _then) override { _then(); }
    void RefreshTrackButtonIndicatorPosition(const Brindell::Zintar2::Definitions::TrackDefinition&) override
    {
    }
    void ApplyDragStartEffects() override {}
    void SetInputBlocked(bool _blocked) override;
    void ShowGameOverButtons() override;
    void HideGameOverButtons() override;
    void ShowMainButton() override;
    void HideRetryButton() override;
    void HideAllLabels() override {}
    void ShowAllLabels() override {}
    void ChangeVeil(Brindell::Zintar2::FrontEnd::VeilKind _kind) override;
    void MoveLookAtTarget(float) override {}
    void ShowHomeCounter() override {}
    void HideHomeCounter() override {}
    void UpdateTheme(const Brindell::Zintar2::Definitions::ThemeDefinition&) override {}
    void OnVictoryBackgroundShown() override;
    void OnVictoryBackgroundHidden() override;

    // Every button away and the backdrop clear: a level starts.
    void Clear();

  private:
    void Fade(Engine::UI::CanvasGroup* _group, float _alpha);
    void SetButtonShown(Brindell::Zintar2::FrontEnd::ScreenButton* _button, bool _shown);
    void Arrange();
    void Refocus();

    Engine::UI::EventSystem& events;
    std::function<void(const LevelDefinition&)> play;
    Brindell::Zintar2::FrontEnd::DailyRewardManager* dailyGift = nullptr;
    Engine::UI::CanvasGroup* backdrop = nullptr;
    Engine::Tween backdropTween;
    Brindell::Zintar2::FrontEnd::ScreenButton* backButton = nullptr;
    Brindell::Zintar2::FrontEnd::ScreenButton* retryButton = nullptr;
    Brindell::Zintar2::FrontEnd::ScreenButton* nextButton = nullptr;
    // Back or Next is on its way to the level select: the level starts when the input comes back.
    bool travelling = false;
    bool backTravel = false;
};

} // namespace Brindell::Zintar2::App
