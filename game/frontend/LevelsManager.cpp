/*
 * Forwards scrolling, targeting and navigation to the track row in front and builds the rows it
 * chooses from. AddTrack collects definitions, GenerateItems turns them into rows and selects the
 * first one built, and from then on selectedItem decides which row answers. When a game starts,
 * HidePreviousAndNextLevels moves the neighbours aside and then raises OnInstantiateGame;
 * ShowPreviousAndNextLevels resets them afterwards. The unlock and gold methods compare a cube's
 * real state with the one it displays, and animate only when the two differ. Without a selected
 * row, queries return neutral values and commands that need one do nothing.
 */
#include "game/frontend/LevelsManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/app/AudioManager.h"
#include "game/frontend/IHideableLevelManagerVizElement.h"
#include "game/frontend/MenuTemplates.h"
#include "game/frontend/WorldSeparator.h"
#include "game/frontend/WorldsAccessManager.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

#include <algorithm>
#include <memory>

namespace Brindell::Zintar2::FrontEnd
{

using Levels::Generation::Token;

// The key is the track id with the suffix appended, so "ExtraTrack" reads
// "ExtraTrack_last_selected". SaveLastSelectedLevel must build the same key from the track's
// GameId, or the stored level is not found again.
int LevelsManager::LastSelectedLevel(const std::string& _trackId)
{
    return Engine::PlayerPrefs::GetInt(_trackId + LAST_SELECTED_LEVEL_SUFFIX, -1);
}

const Definitions::LevelDefinition* LevelsManager::SelectedLevelDefinition() const
{
    return SelectedLevel() != nullptr ? SelectedLevel()->Definition() : nullptr;
}

const Definitions::TrackDefinition* LevelsManager::SelectedTrackDefinition() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->Definition() : nullptr;
}

LevelViz* LevelsManager::SelectedLevelPrevious() const
{
    const WorldViz* world = SelectedWorld();
    return world != nullptr ? world->SelectedItemPrevious() : nullptr;
}

// Only the selected world is asked, so null here can also mean that the next cube belongs to the
// following world. HasNextLevel and UnlockNextLevel therefore consult SelectedNextWorldLevel as
// well.
LevelViz* LevelsManager::SelectedLevelNext() const
{
    const WorldViz* world = SelectedWorld();
    return world != nullptr ? world->SelectedItemNext() : nullptr;
}

// Returns the level that the following world holds as its own selection, which need not be its
// first one. It is null when no track is selected or no world follows.
LevelViz* LevelsManager::SelectedNextWorldLevel() const
{
    const TrackViz* track = SelectedTrack();
    const WorldViz* next = track != nullptr ? track->WorldAfter(track->SelectedWorld()) : nullptr;
    return next != nullptr ? next->SelectedLevel() : nullptr;
}

WorldSeparator* LevelsManager::PreviousSeparator() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->PreviousWorldSeparator() : nullptr;
}

WorldSeparator* LevelsManager::NextSeparator() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->NextWorldSeparator() : nullptr;
}

// With no row selected, both boundaries fall back to the origin, so start and end coincide.
glm::vec3 LevelsManager::StartBoundary() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->StartBoundary() : glm::vec3(0.0f);
}

glm::vec3 LevelsManager::EndBoundary() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->EndBoundary() : glm::vec3(0.0f);
}

bool LevelsManager::IsScrolling() const
{
    return SelectedTrack() != nullptr && SelectedTrack()->IsScrolling();
}

float LevelsManager::AutoScrollSpeedAtStart() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->AutoScrollSpeedAtStart() : 0.0f;
}

bool LevelsManager::HoveredItemChanged() const
{
    return SelectedTrack() != nullptr && SelectedTrack()->HoveredItemChanged();
}

unsigned LevelsManager::TargetingCount() const
{
    return SelectedTrack() != nullptr ? SelectedTrack()->TargetingCount() : 0;
}

// The base class receives the position first, but its result is dropped. The row then computes its
// target from its own container's local position, not from _position, which comes back unchanged
// only when no row is selected.
glm::vec3 LevelsManager::Target(glm::vec3 _position)
{
    ListItemViz::Target(_position);
    TrackViz* track = SelectedTrack();
    return track != nullptr ? track->Target(track->ItemsContainer().GetLocalPosition()) : _position;
}

void LevelsManager::AutoScroll(glm::vec2 _speed, float _friction)
{
    if (TrackViz* track = SelectedTrack())
        track->AutoScroll(_speed, _friction);
}

void LevelsManager::Scroll(glm::vec2 _delta)
{
    if (TrackViz* track = SelectedTrack())
        track->Scroll(_delta);
}

void LevelsManager::StopScroll()
{
    if (TrackViz* track = SelectedTrack())
        track->StopScroll();
}

// The callback travels with the request to the row. If no row is selected it is dropped without
// being called, here and in GotoItem and GotoItemAtOnce, so a caller must not count on it before
// the rows exist.
void LevelsManager::GotoNextItem(std::function<void()> _endCallback)
{
    if (TrackViz* track = SelectedTrack())
        track->GotoNextItem(std::move(_endCallback));
}

void LevelsManager::GotoItem(int _globalIndex, std::function<void()> _endCallback)
{
    if (TrackViz* track = SelectedTrack())
        track->GotoItem(_globalIndex, std::move(_endCallback));
}

void LevelsManager::GotoItemAtOnce(int _globalIndex, std::function<void()> _endCallback)
{
    if (TrackViz* track = SelectedTrack())
        track->GotoItemAtOnce(_globalIndex, std::move(_endCallback));
}

void LevelsManager::GotoClickedItem()
{
    if (TrackViz* track = SelectedTrack())
        track->GotoClickedItem();
}

// Null is ignored, which lets GenerateItems dereference each entry. Only the definition is
// recorded: a track added after GenerateItems gets no row until the items are generated again, and
// adding the same one twice yields two rows.
void LevelsManager::AddTrack(const Definitions::TrackDefinition* _trackDefinition)
{
    if (_trackDefinition != nullptr)
        trackDefinitions.push_back(_trackDefinition);
}

void LevelsManager::GenerateItems()
{
    Engine::Transform& container = ItemsContainer();
    for (const Definitions::TrackDefinition* track : trackDefinitions)
    {
        TrackViz* row = MenuTemplates::InstantiateTrack(*track, container);
        if (row == nullptr)
            continue;
        // The depth comes from the track's index, not from its place in the list: index 2 puts the
        // row at z = -80 with a spacing of 40.
        row->GetTransform().SetLocalPosition(
            glm::vec3(0.0f, 0.0f, static_cast<float>(track->Index()) * -TRACK_ROW_SPACING));
        row->Init(track);
        row->GenerateItems();
        AppendItem(*row);
        // The first row that could be built becomes the selection. Both fields get the same row,
        // so the start does not look like a change from another row.
        if (selectedItem == nullptr)
        {
            selectedItem = row;
            previouslySelectedItem = row;
        }
        // One subscription is stored for each appended row, in the same order, so
        // rowSubscriptions[i] belongs to items[i]. ClearItems and OnDestroy unsubscribe by that
        // pairing. Subscribing after the row has generated its cubes also keeps selections raised
        // during generation from reaching OnRowSelected.
        rowSubscriptions.push_back(row->OnItemSelected.Subscribe([this, row] { OnRowSelected(row); }));
    }
    // Rows lie along z by their track's own index, so the first row of a carousel that does not hold
    // the first track (the daily levels) is not at the front: the rail brings it there, as a switch of
    // row would.
    if (selectedItem != nullptr)
    {
        // Only z changes. A selected row at z = -120 moves the container to z = 120, and the two
        // cancel out to 0.
        const glm::vec3 rail = container.GetLocalPosition();
        container.SetLocalPosition({rail.x, rail.y, -selectedItem->GetTransform().GetLocalPosition().z});
    }
    ListItemViz::GenerateItems();
}

// The handlers capture this and the row, so they are detached while items still lists the rows,
// before the base class clears it. The track definitions stay, so a later GenerateItems builds
// rows for the same tracks.
void LevelsManager::ClearItems()
{
    for (std::size_t i = 0; i < items.size() && i < rowSubscriptions.size(); ++i)
        items[i]->OnItemSelected.Unsubscribe(rowSubscriptions[i]);
    rowSubscriptions.clear();
    ListItemViz::ClearItems();
    previouslySelectedItem = nullptr;
}

void LevelsManager::OnRowSelected(const TrackViz* _row)
{
    // The rows behind the one in front come to rest too (each goes to its remembered cube at start): the
    // cube in front was not chosen again, so its caption, sound and button are not replayed.
    if (_row != selectedItem)
        return;
    RunSelectionSequence();
}

// Repeats the detaching for a manager destroyed with its rows still present. After ClearItems the
// subscription list is empty and the loop does nothing.
void LevelsManager::OnDestroy()
{
    for (std::size_t i = 0; i < items.size() && i < rowSubscriptions.size(); ++i)
        items[i]->OnItemSelected.Unsubscribe(rowSubscriptions[i]);
    rowSubscriptions.clear();
    ListItemViz::OnDestroy();
}

void LevelsManager::PerFrameStep()
{
    // The row's friction tick is rewritten before each base step, so a value set on the row
    // elsewhere does not last. The speed limit scales with the screen width: a threshold of 2 and
    // a width of 10 give 20, and a scroll started at 20 or faster uses 1 instead of this manager's
    // own tick.
    if (TrackViz* track = SelectedTrack())
        track->frictionTick = track->AutoScrollSpeedAtStart() >= autoScrollSpeedThreshold * ScreenWidthSize()
                                  ? 1.0f
                                  : frictionTick;
    ListItemViz::PerFrameStep();
}

// Stores the level's global order within its track, the same number that LastSelectedLevel
// returns. If the row, the cube or either definition is absent, the earlier stored value is kept.
void LevelsManager::SaveLastSelectedLevel()
{
    const TrackViz* track = SelectedTrack();
    const LevelViz* level = SelectedLevel();
    if (track == nullptr || level == nullptr || track->Definition() == nullptr ||
        level->BaseDefinition() == nullptr)
        return;
    Engine::PlayerPrefs::SetInt(track->Definition()->GameId() + LAST_SELECTED_LEVEL_SUFFIX,
                                level->BaseDefinition()->GlobalOrderInTrack());
}

// Unlike the other navigation calls this one addresses every row, so the rows behind are already
// on their remembered cube when they come to the front.
void LevelsManager::GotoLastSelectedLevels()
{
    for (TrackViz* track : items)
        track->GotoLastSelectedLevel();
}

void LevelsManager::GotoLastUnlockLevel()
{
    if (TrackViz* track = SelectedTrack())
        track->GotoLastUnlockLevel();
}

void LevelsManager::RefreshWorldsAccessContent()
{
    if (worldsAccessManager != nullptr && SelectedTrack() != nullptr)
        worldsAccessManager->RefreshContent(SelectedTrack());
}

// Appends to both lists without clearing them, and adds nothing if the selection is incomplete.
// With worlds A and B of three cubes each and B's second cube selected, previous becomes B1, the
// separator, A3, A2, A1, and next starts with B3. The selected cube is in neither list.
void LevelsManager::CollectNeighbours(std::vector<IHideableLevelManagerVizElement*>& _previous,
                                      std::vector<IHideableLevelManagerVizElement*>& _next) const
{
    const TrackViz* track = SelectedTrack();
    const WorldViz* world = SelectedWorld();
    const LevelViz* selected = SelectedLevel();
    if (track == nullptr || world == nullptr || selected == nullptr)
        return;
    // Each side of the row stands aside whole, separators with it: a side moved in part would slide its
    // nearest cubes over the ones beyond them.
    const auto& worlds = track->Items();
    const auto& separators = track->Separators();
    const auto at = static_cast<std::size_t>(std::find(worlds.begin(), worlds.end(), world) - worlds.begin());
    // The separator built before the world of that index (every built world but the first has one).
    const auto separatorBefore = [&separators](std::size_t _world)
    { return _world >= 1 && _world - 1 < separators.size() ? separators[_world - 1] : nullptr; };

    const auto& cubes = world->Items();
    const auto position =
        static_cast<std::size_t>(std::find(cubes.begin(), cubes.end(), selected) - cubes.begin());
    // The index is tested before it is decremented, so the unsigned counter stops at zero without
    // wrapping inside the body. Position 2 visits cubes 1 and 0.
    for (std::size_t i = position; i-- > 0;)
        _previous.push_back(cubes[i]);
    for (std::size_t w = at; w-- > 0;)
    {
        // Walking backwards, the separator between world w and the nearer world w + 1 is met
        // before the cubes of w, hence the + 1. The forward loop meets the one before w itself.
        if (WorldSeparator* separator = separatorBefore(w + 1))
            _previous.push_back(separator);
        const auto& others = worlds[w]->Items();
        for (std::size_t i = others.size(); i-- > 0;)
            _previous.push_back(others[i]);
    }

    for (std::size_t i = position + 1; i < cubes.size(); ++i)
        _next.push_back(cubes[i]);
    for (std::size_t w = at + 1; w < worlds.size(); ++w)
    {
        if (WorldSeparator* separator = separatorBefore(w))
            _next.push_back(separator);
        for (LevelViz* cube : worlds[w]->Items())
            _next.push_back(cube);
    }
}

// The neighbours are sent left or right first, then the selected cube is hidden and the event
// raised. With _deselect and a selected cube, that last step is the callback of DeSelect, so the
// game is built only once DeSelect calls it; otherwise it runs at once.
void LevelsManager::HidePreviousAndNextLevels(bool _instant, bool _deselect)
{
    std::vector<IHideableLevelManagerVizElement*> previous;
    std::vector<IHideableLevelManagerVizElement*> next;
    CollectNeighbours(previous, next);
    for (IHideableLevelManagerVizElement* element : previous)
        element->HideForGame(Token::left, _instant);
    for (IHideableLevelManagerVizElement* element : next)
        element->HideForGame(Token::right, _instant);
    LevelViz* selected = SelectedLevel();
    // Looks the selected cube up again when it runs instead of keeping the pointer. The event is
    // raised even if there is no cube to hide.
    auto hideForGame = [this, _instant]
    {
        if (LevelViz* cube = SelectedLevel())
            cube->HideForGame(Token::nothing, _instant);
        OnInstantiateGame.Raise();
    };
    if (_deselect && selected != nullptr)
        selected->DeSelect(hideForGame, _instant);
    else
        hideForGame();
}

// The neighbours are worked out afresh from the current selection, not remembered from the hiding.
// They are the same elements only as long as the selection and the rows have not changed in
// between.
void LevelsManager::ShowPreviousAndNextLevels()
{
    std::vector<IHideableLevelManagerVizElement*> previous;
    std::vector<IHideableLevelManagerVizElement*> next;
    CollectNeighbours(previous, next);
    for (IHideableLevelManagerVizElement* element : previous)
        element->ResetPosition();
    for (IHideableLevelManagerVizElement* element : next)
        element->ResetPosition();
}

// The callback is handed to the animation when the cube is gold but does not look it yet. In the
// other cases it runs immediately, so a sequence waiting on it goes on.
void LevelsManager::SetCubeToGold(std::function<void()> _callback)
{
    LevelViz* selected = SelectedLevel();
    if (selected != nullptr && selected->IsGold() && !selected->IsVisuallyGold())
        selected->SetToGold(std::move(_callback));
    else if (_callback)
        _callback();
}

// First handles the next cube of the row in front, which takes the callback, then the levels
// unlocked in other tracks. If the next cube needs no animation, the callback runs directly.
void LevelsManager::UnlockNextLevel(std::function<void()> _callback)
{
    LevelViz* next = SelectedLevelNext();
    LevelViz* nextWorldLevel = SelectedNextWorldLevel();
    if (next != nullptr && next->IsUnlocked() && !next->IsVisuallyUnlocked())
    {
        next->Unlock(std::move(_callback));
        App::AudioManager::PlaySound(App::Sound::CubeUnlock);
    }
    else if (next == nullptr && nextWorldLevel != nullptr && nextWorldLevel->IsUnlocked() &&
             !nextWorldLevel->IsVisuallyUnlocked())
    {
        // This branch is reached only when the selected world has no next cube. The track is asked
        // to generate its next world before the cube of that world is unlocked.
        if (TrackViz* track = SelectedTrack())
            track->GenerateNextWorld();
        nextWorldLevel->Unlock(std::move(_callback));
        App::AudioManager::PlaySound(App::Sound::CubeUnlock);
    }
    else if (_callback)
        _callback();
    const LevelViz* selected = SelectedLevel();
    const TrackViz* track = SelectedTrack();
    if (selected == nullptr || selected->BaseDefinition() == nullptr || track == nullptr)
        return;
    // Levels without a world are skipped, as are those of the current track. The other rows get a
    // null callback, so the caller's callback does not wait for their unlocks.
    for (const Definitions::LevelDefinition* level : selected->BaseDefinition()->UnlockedLevels())
    {
        const Definitions::WorldDefinition* world =
            level != nullptr && level->HasWorldTag() ? level->World() : nullptr;
        const Definitions::TrackDefinition* other = world != nullptr ? world->Track() : nullptr;
        if (other != nullptr && other != track->Definition())
            UnlockLevelViz(other->GameId(), level->GlobalOrderInTrack(), nullptr);
    }
}

// Finds the row by track id, so it need not be the one in front, and plays no sound. An unknown
// track or level, a locked cube or one already shown unlocked goes straight to the callback, if
// there is one.
void LevelsManager::UnlockLevelViz(const std::string& _trackId, int _levelTrackIndex,
                                   std::function<void()> _callback)
{
    TrackViz* track = ItemById(_trackId);
    LevelViz* cube = track != nullptr ? track->Level(_levelTrackIndex) : nullptr;
    if (cube != nullptr && cube->IsUnlocked() && !cube->IsVisuallyUnlocked())
    {
        track->GenerateNextWorld();
        cube->Unlock(std::move(_callback));
    }
    else if (_callback)
        _callback();
}

} // namespace Brindell::Zintar2::FrontEnd
