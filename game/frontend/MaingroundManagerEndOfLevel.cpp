// What the end-of-level flow asks of the menu: the way back to the level section with the carousel's
// steps, the end-of-level buttons, the caption, the veil and the camera's look-at point.
#include "game/frontend/MaingroundManager.h"

#include "engine/tween/Tweens.h"
#include "game/app/BackgroundManager.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MainUIManager.h"
#include "game/frontend/MovableControl.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

// The way back follows the carousel the level was chosen from, so a daily level returns to the
// daily section. Section::levels is the fallback when no carousel is current.
void MaingroundManager::GoToLevelSection(Then _end)
{
    const Section section =
        currentLevelManager != nullptr ? currentLevelManager->GetSection() : Section::levels;
    GoToSection(section, false, std::move(_end));
}

void MaingroundManager::GotoSubSection(const Definitions::TrackDefinition& _track, Then _end)
{
    const Section section =
        currentLevelManager != nullptr ? currentLevelManager->GetSection() : Section::levels;
    // The row in front has to be tested here, because the general overload returns without running
    // its callback in that case and the flow would wait for ever. The daily section takes the same
    // exit, as that overload switches rows just for the levels and the collections.
    const TrackViz* front = currentLevelManager != nullptr ? currentLevelManager->SelectedTrack() : nullptr;
    // The row already in front switches nothing and calls nothing: the flow's chain goes on here.
    if (section != Section::levels || front == nullptr || front->Definition() == &_track)
    {
        if (_end)
            _end();
        return;
    }
    GotoSubSection(section, &_track, false, true, std::move(_end));
}

bool MaingroundManager::HasNextLevel() const
{
    return currentLevelManager != nullptr && currentLevelManager->HasNextLevel();
}

const Definitions::LevelDefinition* MaingroundManager::SelectedLevel() const
{
    const LevelViz* selected =
        currentLevelManager != nullptr ? currentLevelManager->SelectedLevel() : nullptr;
    return selected != nullptr ? selected->Definition() : nullptr;
}

// With no carousel the step is skipped and _then runs at once, so the end-of-level chain goes on.
// UnlockNextLevel and UnlockLevelViz keep the same rule; a new step added here must do so too.
void MaingroundManager::SetCubeToGold(Then _then)
{
    if (currentLevelManager != nullptr)
        currentLevelManager->SetCubeToGold(std::move(_then));
    else if (_then)
        _then();
}

void MaingroundManager::GotoNextItem(Then _then)
{
    // A move that cannot be made (no cube after this one) still lets the chain go on.
    if (currentLevelManager == nullptr || !currentLevelManager->HasNextLevel())
    {
        if (_then)
            _then();
        return;
    }
    // From here the carousel owns the callback, and the chain goes on when it runs it.
    currentLevelManager->GotoNextItem(std::move(_then));
}

void MaingroundManager::UnlockNextLevel(Then _then)
{
    if (currentLevelManager != nullptr)
        currentLevelManager->UnlockNextLevel(std::move(_then));
    else if (_then)
        _then();
}

void MaingroundManager::GotoItem(int _globalIndex, Then _then)
{
    const TrackViz* row = currentLevelManager != nullptr ? currentLevelManager->SelectedTrack() : nullptr;
    // The index is looked up in the row in front, so the flow must have switched to the right row
    // before. An index with no level there counts as a finished step and runs _then.
    if (row == nullptr || row->Level(_globalIndex) == nullptr)
    {
        if (_then)
            _then();
        return;
    }
    currentLevelManager->GotoItem(_globalIndex, std::move(_then));
}

void MaingroundManager::UnlockLevelViz(const std::string& _trackGameId, int _globalIndex, Then _then)
{
    // Unlike GotoItem, this names the row by its track id, so the cube need not belong to the row
    // in front.
    if (currentLevelManager != nullptr)
        currentLevelManager->UnlockLevelViz(_trackGameId, _globalIndex, std::move(_then));
    else if (_then)
        _then();
}

void MaingroundManager::RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition& _track)
{
    if (mainUIManager != nullptr)
        mainUIManager->RefreshTrackButtonIndicatorPosition(&_track);
}

void MaingroundManager::SetInputBlocked(bool _blocked)
{
    // The flag is turned round: blocked is true where setInputEnabled expects false. Each block
    // needs a matching call with false, or the whole menu stays deaf.
    if (setInputEnabled)
        setInputEnabled(!_blocked);
}

void MaingroundManager::ShowGameOverButtons()
{
    if (ButtonsManager* buttons = ButtonsManager::Instance())
        buttons->ShowGameOverButtons();
}

void MaingroundManager::HideGameOverButtons()
{
    if (ButtonsManager* buttons = ButtonsManager::Instance())
        buttons->HideGameOverButtons();
}

void MaingroundManager::ShowMainButton()
{
    // Neither a collectible nor a level is given, unlike the calls made when an item is selected.
    if (ButtonsManager* buttons = ButtonsManager::Instance())
        buttons->ShowMainButton(nullptr, nullptr);
}

void MaingroundManager::HideRetryButton()
{
    if (mainUIManager != nullptr)
        mainUIManager->HideRetryButton();
}

void MaingroundManager::HideAllLabels()
{
    if (contextualLabel != nullptr)
        contextualLabel->HideAllLabels();
}

void MaingroundManager::ShowAllLabels()
{
    if (contextualLabel != nullptr)
        contextualLabel->Show(Label::all);
}

void MaingroundManager::ChangeVeil(VeilKind _kind)
{
    // The veil colours come from the theme in force, so before a first theme is set the veil stays
    // as it is.
    if (backgroundManager == nullptr || currentTheme == nullptr)
        return;
    // A kind other than GameOver and Victory falls through to the theme's normal veil, which is
    // how the look is put back.
    const Engine::Color& color = _kind == VeilKind::GameOver  ? currentTheme->GameoverVeilColor()
                                 : _kind == VeilKind::Victory ? currentTheme->VictoryVeilColor()
                                                              : currentTheme->VeilColor();
    backgroundManager->ChangeVeil(color, moveSpeed * 0.5f);
}

void MaingroundManager::MoveLookAtTarget(float _up)
{
    if (mainCameraLookAtTarget == nullptr)
        return;
    // The earlier move is ended first, so that two tweens never pull the look-at point at once.
    lookAtTween.Kill();
    // The target is counted from where the point stands now, not from a fixed base. At height 3,
    // an _up of 2 aims at 5, and a later -2 returns to 3 once the first move has finished.
    lookAtTween = Engine::Tweens::Move(*mainCameraLookAtTarget,
                                       mainCameraLookAtTarget->GetPosition() + glm::vec3(0.0f, _up, 0.0f),
                                       moveSpeed * 0.5f);
    EaseGameCurve(lookAtTween);
    lookAtTween.SetLink(this);
}

void MaingroundManager::ShowHomeCounter()
{
    if (playerStatsHomeCounter != nullptr)
        playerStatsHomeCounter->Show(0.0f, false);
}

void MaingroundManager::HideHomeCounter()
{
    if (playerStatsHomeCounter != nullptr)
        playerStatsHomeCounter->Hide(0.0f, false);
}

void MaingroundManager::UpdateTheme(const Definitions::ThemeDefinition& _theme)
{
    // Shares the handler of the game manager's theme requests, so a theme asked for by the flow is
    // applied in the same way.
    OnThemeRequestedByGameManagerCallback(_theme);
}

void MaingroundManager::OnVictoryBackgroundShown()
{
    if (backgroundManager != nullptr)
        backgroundManager->OnVictoryBackgroundShownCallback();
}

void MaingroundManager::OnVictoryBackgroundHidden()
{
    if (backgroundManager != nullptr)
        backgroundManager->OnVictoryBackgroundHiddenCallback();
}

} // namespace Brindell::Zintar2::FrontEnd
