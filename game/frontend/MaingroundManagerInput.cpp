// The menu controller inside a section: row switches, the carousels' selection, hover and click, the
// player's swipes, drags, taps and keys, the back button, the locked level's popup, the daily warning and
// the server date.
#include "game/frontend/MaingroundManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/PopupManager.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/IScrollList.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/MainUIManager.h"
#include "game/frontend/MaingroundManagerRowSwitch.h"
#include "game/frontend/MenuFilters.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/RecurrentLevelViz.h"
#include "game/frontend/SectionExtensions.h"
#include "game/frontend/TranslatedName.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/tutorial/TutorialManager.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace Brindell::Zintar2::FrontEnd
{

// ---- Row switches ----

void MaingroundManager::GotoSubSection(Section _section,
                                       const Collections::Definitions::GenericDefinition* _definition,
                                       bool _instant, bool _updateTexts, std::function<void()> _endCallback)
{
    // The collections are sent off before the level test, because they have a carousel of their
    // own and do not need currentLevelManager.
    if (_section == Section::collections)
    {
        GotoCollectionsSubSection(_definition, _instant, _updateTexts, std::move(_endCallback));
        return;
    }
    // The daily section has no rows to switch and ends here. _endCallback is not run on this path.
    if (_section != Section::levels || currentLevelManager == nullptr)
        return;
    LevelsManager* carousel = currentLevelManager;
    // A definition that is not a track becomes null, which MoveRowToFront takes as the first row.
    const auto* track = dynamic_cast<const Definitions::TrackDefinition*>(_definition);
    // With no callback given, the end of the slide counts as a selection, which brings back the
    // main button and the indicator for the new row's cube.
    if (!_endCallback)
        _endCallback = [this] { OnTrackItemSelectedCallback(); };
    const TrackViz* front = carousel->SelectedTrack();
    // No slide and no callback for the row already in front. The overload used by the end-of-level
    // flow tests this beforehand for that reason.
    if (front != nullptr && front->Definition() == track)
        return;
    MoveRowToFront(*carousel, track, _instant, _updateTexts, std::move(_endCallback), true);
}

void MaingroundManager::OnTrackButtonClickedCallback(
    const Collections::Definitions::GenericDefinition* _definition)
{
    // The section comes from the carousel, so a press while the daily carousel is current reaches
    // GotoSubSection with the daily section and changes nothing.
    if (currentLevelManager != nullptr)
        GotoSubSection(currentLevelManager->GetSection(), _definition, false, true, nullptr);
}

void MaingroundManager::OnCollectionButtonClickedCallback(
    const Collections::Definitions::GenericDefinition* _definition)
{
    GotoSubSection(Section::collections, _definition, false, true, nullptr);
}

// ---- Selection, hover and click ----

void MaingroundManager::UpdateTrackContextualText()
{
    if (contextualLabel == nullptr || currentLevelManager == nullptr)
        return;
    const TrackViz* row = currentLevelManager->SelectedTrack();
    const WorldViz* world = row != nullptr ? row->SelectedWorld() : nullptr;
    const LevelViz* level = world != nullptr ? world->SelectedLevel() : nullptr;
    // The label keeps its former text unless a row, a world and a level are all there. A level is
    // found through its world, so testing the level also covers the world used below.
    if (row == nullptr || level == nullptr)
        return;
    contextualLabel->SetDefinitions(row->Definition(), level->Definition(), currentLevelManager->GetSection(),
                                    world->Definition());
}

// Runs when a cube comes to rest in front, and after a row switch or a daily rebuild. It puts back
// what OnDrag took away: the item title, the main button, the cube's selected state and the closed
// indicator.
void MaingroundManager::OnTrackItemSelectedCallback()
{
    if (currentLevelManager == nullptr)
        return;
    UpdateTrackContextualText();
    if (contextualLabel != nullptr)
        contextualLabel->Show(Label::all);
    LevelViz* selected = currentLevelManager->SelectedLevel();
    if (mainUIManager != nullptr)
        mainUIManager->ShowMainButton(nullptr, selected);
    if (selected != nullptr)
        selected->Select();
    currentLevelManager->SaveLastSelectedLevel();
    currentLevelManager->CloseSelectionIndicator();
    if (!quiet)
        App::AudioManager::PlaySound(App::Sound::ItemSelect);
    // This comes after ShowMainButton so that the ranking button ends up hidden for a level
    // without a leaderboard, whatever was shown before. No selected level counts as having none.
    if ((selected == nullptr || selected->BaseDefinition() == nullptr ||
         !selected->BaseDefinition()->HasLeaderboard()) &&
        mainUIManager != nullptr)
        mainUIManager->HideRankingButton();
    // The daily carousel uses this callback too, but the access content of the worlds is refreshed
    // in the levels section alone.
    if (currentSection == Section::levels)
        currentLevelManager->RefreshWorldsAccessContent();
}

// Runs for cubes passing the front, so it is kept light: a tick and the text. Saving the level and
// showing the button wait for the selection.
void MaingroundManager::OnTrackItemHoveredCallback()
{
    if (!quiet)
        App::AudioManager::PlaySound(App::Sound::TickScrollCube);
    UpdateTrackContextualText();
}

void MaingroundManager::OnTrackItemClickedCallback()
{
    if (currentLevelManager == nullptr)
        return;
    const WorldViz* world = currentLevelManager->ClickedWorld();
    const LevelViz* clicked = currentLevelManager->ClickedLevel();
    // Taps on cubes of a locked world are ignored, in line with GotoNeighbourItem, which does not
    // stop on them either. A tap on the cube already in front is ignored as well, so its button
    // does not vanish for nothing.
    if (world == nullptr || !world->IsUnLocked() || clicked == nullptr ||
        clicked == currentLevelManager->SelectedLevel())
        return;
    DragStartEffects();
    App::AudioManager::PlaySound(App::Sound::TickScrollCube);
    currentLevelManager->GotoClickedItem();
}

void MaingroundManager::DeselectCurrentLevel()
{
    if (currentLevelManager == nullptr)
        return;
    // The indicator is opened before it is hidden, so that it is not left closed around a cube
    // that is no longer selected.
    currentLevelManager->OpenSelectionIndicator();
    currentLevelManager->HideSelectionIndicator(false);
    if (LevelViz* selected = currentLevelManager->SelectedLevel())
        selected->DeSelect(nullptr, false);
}

// ---- Input ----

void MaingroundManager::OnSwipe(UI::EventSystems::SwipeDirection _direction)
{
    // The first link that fits both the section and the direction wins, so the order of
    // sectionLinks matters if two of them match.
    for (const SectionLink& link : sectionLinks)
        if (link.currentSection == currentSection && link.swipeDirection == _direction)
        {
            // The daily section opens only with a known server date, whichever way the player goes there:
            // a swipe takes the same gate as the daily button.
            if (link.nexSection == Section::daily)
                GoToDaily();
            else
                GoToSection(link.nexSection, false, nullptr);
            return;
        }
    // Reached when no link took the swipe: a link set for up or down in the collections therefore
    // comes before the row switch. Down asks for the row at +1, up for the one at -1.
    if (currentSection == Section::collections && (_direction == UI::EventSystems::SwipeDirection::Up ||
                                                   _direction == UI::EventSystems::SwipeDirection::Down))
        SwitchCollectionRow(_direction == UI::EventSystems::SwipeDirection::Down ? +1 : -1);
}

// A drag of zero length moves nothing, yet goes through the same steps as a real one. Taps and
// arrow keys use it to clear the title and the buttons before the row slides.
void MaingroundManager::DragStartEffects()
{
    OnDrag(false, glm::vec2(0.0f), glm::vec2(0.0f), 0.0f);
}

void MaingroundManager::OnDrag(bool _released, glm::vec2 _delta, glm::vec2 _speed, float _friction)
{
    // While an assisted tutorial has not reached AfterTutorial, drags are ignored.
    // DragStartEffects passes here too, so it then clears nothing.
    if (Tutorial::TutorialManager::NextLevelTutorialVariant() !=
            Game::NextLevelTutorialVariant::NoAssistance &&
        Tutorial::TutorialManager::Phase() != Tutorial::TutorialPhase::AfterTutorial)
        return;
    if (currentSection != Section::levels && currentSection != Section::collections &&
        currentSection != Section::daily)
        return;
    IScrollList* carousel = CurrentScrollable();
    if (carousel == nullptr)
        return;
    if (_released)
    {
        // A release hands the finger's speed to the carousel, which goes on alone. The texts and
        // buttons were already hidden by the drag steps before it.
        carousel->AutoScroll(_speed, _friction);
        return;
    }
    carousel->Scroll(_delta);
    // The item title alone goes, because a drag changes the item and not the row.
    if (contextualLabel != nullptr)
        contextualLabel->Hide(Label::itemTitle);
    if (mainUIManager != nullptr)
    {
        mainUIManager->HideMainButton(false);
        mainUIManager->HideRankingButton();
    }
    // This runs on each step of the drag, not just the first, so deselecting has to stand being
    // repeated.
    if (currentLevelManager != nullptr)
        if (LevelViz* selected = currentLevelManager->SelectedLevel())
            selected->DeSelect(nullptr, false);
    carousel->OpenSelectionIndicator();
}

void MaingroundManager::OnClicked(const glm::vec2& _screenPosition, const glm::vec2& _screenSize)
{
    // In play a tap can do no more than move the tutorial on. No ray is cast, so the menu's cubes
    // cannot be hit from there.
    if (currentSection == Section::game)
    {
        Tutorial::TutorialManager::ContinueWithClick();
        return;
    }
    // The size is a divisor below, so an empty screen has to be turned away first.
    if (mainCamera == nullptr || _screenSize.x <= 0.0f || _screenSize.y <= 0.0f)
        return;
    // The ray through the pixel, from the drawn (mirrored) space back into the scene's.
    const glm::mat4 toScene = Engine::SceneRenderer::MirrorX();
    // The inverse of projection times view leads from clip space back to the drawn world.
    const glm::mat4 inverse =
        glm::inverse(mainCamera->ProjectionMatrix(_screenSize.x / _screenSize.y) * mainCamera->ViewMatrix());
    // Maps pixels to the range -1 to 1. On a 1080 by 1920 screen a tap at (540, 1440) gives (0.5,
    // 0.75) and then (0, 0.5). Both start from the bottom left, so y is not flipped.
    const glm::vec2 ndc = _screenPosition / _screenSize * 2.0f - 1.0f;
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // The inverse of a perspective matrix gives homogeneous points. Without the division by w, the
    // two ends would not lie on the ray.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // The origin is a point and takes w = 1; the direction below is a difference of points and
    // takes w = 0, so that no translation can bend it.
    const glm::vec3 origin = glm::vec3(toScene * glm::vec4(glm::vec3(nearPoint), 1.0f));
    const glm::vec3 direction =
        glm::normalize(glm::vec3(toScene * glm::vec4(glm::vec3(farPoint) - glm::vec3(nearPoint), 0.0f)));
    const auto hit = Engine::BoxCollider::RaycastAll(origin, direction, 100.0f);
    if (!hit)
        return;
    // The collider may sit on a child of the item, so the item is searched for upwards. A collider
    // with no item above it, or an item that is not clickable, swallows the tap.
    ItemVizBase* item = hit->collider->GetGameObject().GetComponentInParent<ItemVizBase>();
    if (item != nullptr && item->IsClickable())
        item->OnPointerClick();
}

void MaingroundManager::Update()
{
    if (pendingNeighbourSteps == 0)
        return;
    // These are the conditions under which GotoNeighbourItem moves at once. They must stay in step
    // with its own test: if this one were looser, the press taken here would just be queued again.
    const bool resting = SectionExtensions::ExIsLevelSection(currentSection) &&
                         currentLevelManager != nullptr && !inSubSectionTransition && !IsTravelling() &&
                         currentLevelManager->SelectedTrack() != nullptr &&
                         currentLevelManager->SelectedLevel() != nullptr &&
                         !currentLevelManager->SelectedTrack()->IsScrolling();
    // Waiting presses are dropped when the player leaves the level sections, so they cannot move a
    // row on a later visit.
    if (!SectionExtensions::ExIsLevelSection(currentSection))
        pendingNeighbourSteps = 0;
    if (!resting)
        return;
    // The sign of the count is the direction and its size the number of presses left. With 3
    // waiting, one step to +1 is made now and 2 remain; the next waits until the row rests again.
    const int direction = pendingNeighbourSteps > 0 ? 1 : -1;
    pendingNeighbourSteps -= direction;
    GotoNeighbourItem(direction);
}

void MaingroundManager::GotoNeighbourItem(int _direction)
{
    // The collections have their own search and drop a press made while moving, so the queue below
    // serves the level sections alone.
    if (currentSection == Section::collections)
    {
        GotoNeighbourCollectible(_direction);
        return;
    }
    if (!SectionExtensions::ExIsLevelSection(currentSection) || currentLevelManager == nullptr)
    {
        pendingNeighbourSteps = 0;
        return;
    }
    TrackViz* track = currentLevelManager->SelectedTrack();
    const LevelViz* selected = currentLevelManager->SelectedLevel();
    // Opposite presses cancel out, and the count stays within MOST_PENDING_STEPS. Six presses to
    // +1 during a scroll leave 4 waiting, and one press to -1 after them leaves 3.
    if (inSubSectionTransition || IsTravelling() || track == nullptr || selected == nullptr ||
        track->IsScrolling())
    {
        // Still moving: the press counts once the row rests, as a player pressing ahead expects.
        pendingNeighbourSteps =
            std::clamp(pendingNeighbourSteps + _direction, -MOST_PENDING_STEPS, MOST_PENDING_STEPS);
        return;
    }
    // The nearest cube on that side among the cubes a drag can rest on (those of unlocked worlds).
    const float from = TrackViz::SceneX(*selected);
    LevelViz* best = nullptr;
    float bestX = 0.0f;
    // All the worlds of the row are searched, since the neighbour of a world's last cube may be in
    // another world. Locked worlds are passed over, so a step can jump across one.
    for (const WorldViz* world : track->Items())
    {
        if (!world->IsUnLocked())
            continue;
        for (LevelViz* level : world->Items())
        {
            const float x = TrackViz::SceneX(*level);
            // With from = 4, direction -1 and cubes at 1, 2.5, 4 and 6, the products are 3, 1.5, 0
            // and -2. The first two stay in, and 2.5 wins as the nearest.
            if ((x - from) * static_cast<float>(_direction) <= 1e-3f)
                continue;
            if (best == nullptr || std::abs(x - from) < std::abs(bestX - from))
            {
                best = level;
                bestX = x;
            }
        }
    }
    // At the end of the row no cube is left on that side. Returning before DragStartEffects keeps
    // the title and the main button in place.
    if (best == nullptr)
        return;
    DragStartEffects();
    App::AudioManager::PlaySound(App::Sound::TickScrollCube);
    // The distance is signed: a cube at 2.5 seen from 4 gives -1.5.
    track->GotoDistance(bestX - from, 0.25f, nullptr);
}

void MaingroundManager::PressMainButton()
{
    ButtonsManager* buttons = ButtonsManager::Instance();
    MainButton* button = buttons != nullptr ? buttons->CurrentMainButton() : nullptr;
    // A button that is still animating does not take the key, so a quick second press cannot click
    // it halfway through its move.
    if (button != nullptr && button->IsShown() && !button->IsAnimating() && button->Interactable())
    {
        buttons->ClickMainButton();
        return;
    }
    // With no button ready, the key stands for a tap in the play area, and does nothing in the
    // other sections.
    if (currentSection == Section::game)
        Tutorial::TutorialManager::ContinueWithClick();
}

bool MaingroundManager::HandleAndroidBackButtonPressed()
{
    // The press is used up in the levels section alone, where the app goes to the background.
    // Elsewhere false reports that it was not handled.
    if (currentSection != Section::levels)
        return false;
    Platforms::AndroidBackButtonManager::SendAppToBackground();
    return true;
}

// ---- Popups ----

void MaingroundManager::OnLockedLevelInfoButtonCallback()
{
    if (currentLevelManager == nullptr || currentLevelManager->SelectedLevel() == nullptr)
        return;
    const Definitions::LevelDefinition* level = currentLevelManager->SelectedLevel()->BaseDefinition();
    if (level == nullptr)
        return;
    // The popup explains how to unlock a level, so it needs one that is locked and has an
    // unlocking level. Otherwise an error is logged and no popup is shown.
    if (level->Unlocked())
    {
        Engine::Log::Error("The level " + level->GameId() + " must be locked");
        return;
    }
    const Definitions::LevelDefinition* unlocking = level->UnlockingLevel();
    if (unlocking == nullptr)
    {
        Engine::Log::Error("The level " + level->GameId() + " must have an unlocking level");
        return;
    }
    // The track is reached through the world, and a level without a world tag has none to ask. The
    // popup then still opens, with an empty track name.
    const Definitions::WorldDefinition* world = unlocking->HasWorldTag() ? unlocking->World() : nullptr;
    const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    using Internationalization::I18n;
    App::PopupManager::Popup popup;
    popup.title = I18n::Tr("lockedLevelInfo.title");
    // The arguments go in pairs of name and value. An unlocking level with order 12 in its track
    // fills LEVEL with "12".
    popup.description =
        I18n::Tr("lockedLevelInfo.description",
                 {"TRACK", track != nullptr ? TranslatedName::Of(track->I18nKey()) : std::string(), "LEVEL",
                  std::to_string(unlocking->GlobalOrderInTrack())});
    popup.okLabel = I18n::Tr("lockedLevelInfo.ok");
    popup.image = MenuFilters::SettingsSprite("locked");
    popup.pause = false;
    popup.withBlurredBackground = true;
    App::PopupManager::Show(std::move(popup));
}

// Returns true when the popup has been put up, so the caller can tell whether the player is being
// held by it. A masked warning, a missing profile or an empty daily carousel gives false.
bool MaingroundManager::DisplayUnknownPatternWarningIfNeeded()
{
    static constexpr const char* WARNING_KEY = "warning.unknown_pattern";
    SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    if (profile == nullptr || profile->HasTutorialBeenMasked(WARNING_KEY) || dailyLevelsManager == nullptr)
        return false;
    const WorldViz* world = dailyLevelsManager->SelectedWorld();
    if (world == nullptr)
        return false;
    bool needed = false;
    // One cube of the selected world that asks for the warning is enough, so the search stops at
    // the first.
    for (const LevelViz* cube : world->Items())
    {
        const auto* recurrent =
            dynamic_cast<const Definitions::RecurrentLevelDefinition*>(cube->Definition());
        if (recurrent != nullptr && recurrent->ShouldDisplayUnknownPatternWarning())
        {
            needed = true;
            break;
        }
    }
    if (!needed)
        return false;
    // Registered before Show, so the answer cannot be missed. The handler reads the profile afresh
    // when the popup closes instead of keeping the pointer from above, which may be out of date by
    // then.
    App::PopupManager::OncePopupClosed(
        [](bool _firstButton)
        {
            // The warning is masked for good when the popup closes by something other than the
            // first button. After the first button it can come back.
            if (!_firstButton)
                if (SaveSystem::PlayerState* state = SaveSystem::PlayerStateManager::PlayerState())
                    state->MaskTutorial(WARNING_KEY);
        });
    using Internationalization::I18n;
    App::PopupManager::Popup popup;
    popup.title = I18n::Tr("unknownPatternWarning.title");
    popup.description = I18n::Tr("unknownPatternWarning.description");
    popup.okLabel = I18n::Tr("unknownPatternWarning.okButton");
    popup.cancelLabel = I18n::Tr("unknownPatternWarning.discardButton");
    popup.image = MenuFilters::SettingsSprite("warning");
    popup.pause = false;
    popup.withBlurredBackground = true;
    App::PopupManager::Show(std::move(popup));
    return true;
}

// ---- Server date ----

void MaingroundManager::OnDateTimeUpdatedCallback(bool _success, std::optional<Engine::DateTime>)
{
    // Just the outcome is kept, and the date is not read here. A failed update after a good one
    // sets the flag back to false.
    canReceiveUpdatedDate = _success;
}

void MaingroundManager::OnDateChangedCallback(Engine::DateTime)
{
    // A change of date can be reported only with a date at hand, so the flag is raised without
    // waiting for OnDateTimeUpdatedCallback.
    canReceiveUpdatedDate = true;
    // The daily rows are rebuilt once the player is back in the menu: the level in play keeps its own.
    if (currentSection == Section::game)
    {
        // Several changes during one level leave a single rebuild to do, since this is a flag and
        // not a count.
        dailyRebuildPending = true;
        return;
    }
    RebuildDailyRows();
}

// Replaces the daily rows for a new date. The old items are cleared before new ones are generated,
// and the gameplay definitions are updated once all the rows stand.
void MaingroundManager::RebuildDailyRows()
{
    dailyRebuildPending = false;
    if (dailyLevelsManager == nullptr)
        return;
    dailyLevelsManager->ClearItems();
    dailyLevelsManager->GenerateItems();
    for (TrackViz* track : dailyLevelsManager->Items())
        for (WorldViz* world : track->Items())
            for (LevelViz* level : world->Items())
                level->UpdateGameplayDefinition();
    // The cube in front is a new one, so the label, the main button and the saved level have to
    // follow it. In another section the same call would bring up the daily texts and button over
    // what is shown there.
    if (currentSection == Section::daily)
        OnTrackItemSelectedCallback();
}

} // namespace Brindell::Zintar2::FrontEnd
