// What the end of a level asks of the main menu: the travel back to the level select with its carousel
// steps, the end-of-level buttons, the contextual label, the veil and the camera's look-at point. The
// main menu implements it; each operation that takes a continuation calls it exactly once.
#pragma once

#include <functional>
#include <string>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
class ThemeDefinition;
class TrackDefinition;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::FrontEnd
{

enum class VeilKind
{
    Normal,
    GameOver,
    Victory,
};

class IEndOfLevelMenu
{
  public:
    using Then = std::function<void()>;
    virtual ~IEndOfLevelMenu() = default;

    // The camera back to the current level section (levels or daily), then _end.
    virtual void GoToLevelSection(Then _end) = 0;
    // The level section's row of that track, then _end.
    virtual void GotoSubSection(const Definitions::TrackDefinition& _track, Then _end) = 0;
    // The level carousel.
    virtual bool HasNextLevel() const = 0;
    virtual const Definitions::LevelDefinition* SelectedLevel() const = 0;
    virtual void SetCubeToGold(Then _then) = 0;
    virtual void GotoNextItem(Then _then) = 0;
    virtual void UnlockNextLevel(Then _then) = 0;
    virtual void GotoItem(int _globalIndex, Then _then) = 0;
    virtual void UnlockLevelViz(const std::string& _trackGameId, int _globalIndex, Then _then) = 0;
    virtual void RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition& _track) = 0;
    // What a drag that has not been released starts (scroll, label and buttons out of the way).
    virtual void ApplyDragStartEffects() = 0;
    // All pointer and key input off (true) or back on.
    virtual void SetInputBlocked(bool _blocked) = 0;
    // The buttons.
    virtual void ShowGameOverButtons() = 0;
    virtual void HideGameOverButtons() = 0;
    // The next-level button.
    virtual void ShowMainButton() = 0;
    virtual void HideRetryButton() = 0;
    // The contextual label's lines.
    virtual void HideAllLabels() = 0;
    virtual void ShowAllLabels() = 0;
    // The backdrop's veil to the current theme's colour of that kind, over the menu's half travel time.
    virtual void ChangeVeil(VeilKind _kind) = 0;
    // The camera's look-at point moved up (positive) or down by world units over the half travel time.
    virtual void MoveLookAtTarget(float _up) = 0;
    virtual void ShowHomeCounter() = 0;
    virtual void HideHomeCounter() = 0;
    virtual void UpdateTheme(const Definitions::ThemeDefinition& _theme) = 0;
    virtual void OnVictoryBackgroundShown() = 0;
    virtual void OnVictoryBackgroundHidden() = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
