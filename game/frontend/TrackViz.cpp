/*
 * Builds the world rows of a track along one rail and moves that rail so that a chosen cube comes
 * to the front. BuildWorld appends rows and separators in track order, and the position of a row
 * in items is what ties it to its separators. Target picks the selected row from the rail's
 * position, and the Goto methods measure their distance from that row's selected cube, so they do
 * nothing while no cube is selected. Reachability, meaning an open world or one brought in by
 * GenerateWorldsUpTo, decides where the rail may stop.
 */
#include "game/frontend/TrackViz.h"

#include "engine/core/Log.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MenuTemplates.h"
#include "game/frontend/WorldSeparator.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{

// Uses the scene position, not the local one, so that cubes of different world rows can be
// subtracted from each other.
float TrackViz::SceneX(const LevelViz& _level)
{
    return _level.GetTransform().GetPosition().x;
}

// A null world stands for the first built row. The result is 0 when there is no row or no
// definition, so a caller that divides by it has to check first.
float TrackViz::SpacingX(const WorldViz* _world) const
{
    const WorldViz* world = _world != nullptr ? _world : (items.empty() ? nullptr : items.front());
    return world != nullptr && world->Definition() != nullptr ? world->Definition()->Spacing().x : 0.0f;
}

// Each separator takes one slot of spacing, so things built later shift by the number of
// separators so far. The first row has shift 0; the second world's separator also has shift 0 and
// its row shift 1; the third world's separator has shift 1 and its row shift 2. Worlds must
// therefore be built in track order.
bool TrackViz::BuildWorld(const Definitions::WorldDefinition& _world, bool _withSeparator)
{
    const Definitions::TrackDefinition* track = Definition();
    if (track == nullptr)
        return false;
    Engine::Transform& container = ItemsContainer();
    const glm::vec3 position = track->WorldPosition(_world);
    WorldSeparator* separator = nullptr;
    if (_withSeparator)
    {
        separator = MenuTemplates::InstantiateSeparator(container);
        if (separator != nullptr)
        {
            // Placed before it is added to the list, so it stands one spacing ahead of its row,
            // whose shift already counts it.
            separator->GetTransform().SetLocalPosition(position + _world.Spacing() *
                                                                      static_cast<float>(separators.size()));
            separators.push_back(separator);
            lastWorldSeparator = separator;
        }
    }
    WorldViz* row = MenuTemplates::InstantiateWorld(_world, container);
    if (row == nullptr)
        return false;
    row->GetTransform().SetLocalPosition(position + _world.Spacing() * static_cast<float>(separators.size()));
    row->Init(&_world);
    row->GenerateItems();
    // Waits until the row has its definition and cubes, since the separator is given the finished
    // row.
    if (separator != nullptr)
        separator->Init(row);
    AppendItem(*row);
    return true;
}

void TrackViz::GenerateItems()
{
    const Definitions::TrackDefinition* track = Definition();
    if (track != nullptr)
    {
        int lockedWorlds = 0;
        bool first = true;
        for (const Definitions::WorldDefinition* world : track->WorldDefinitions())
        {
            if (world == nullptr)
                continue;
            // Locked worlds alone are counted, and the second one ends the loop. With open, open,
            // locked, locked, three worlds are built: the first locked one is shown as what comes
            // next.
            if (!world->Unlocked() && ++lockedWorlds == 2)
                break;
            BuildWorld(*world, !first);
            first = false;
        }
    }
    selectedItem = items.empty() ? nullptr : items.front();
    ListItemViz::GenerateItems();
}

// Looks for the first world that is still locked, so the newly opened world must already report
// itself unlocked when this is called; otherwise the search finds the locked row that is already
// built and nothing is added.
void TrackViz::GenerateNextWorld()
{
    const Definitions::TrackDefinition* track = Definition();
    if (track == nullptr)
        return;
    const auto& worlds = track->WorldDefinitions();
    const auto firstLocked = std::find_if(worlds.begin(), worlds.end(),
                                          [](const Definitions::WorldDefinition* _world)
                                          { return _world != nullptr && !_world->Unlocked(); });
    if (firstLocked == worlds.end())
        return;
    // Another track's victory may open a world in the middle of this one: the first locked world is then
    // already built, and a second copy of it would stand over the first.
    for (const WorldViz* built : items)
        if (built->Definition() == *firstLocked)
            return;
    BuildWorld(**firstLocked, firstLocked != worlds.begin());
}

// Fills in the missing rows from the start of the track and stops at the requested one. Worlds are
// compared by address, so _world must be the track's own definition object. If none matches,
// reachableUpTo keeps its former value.
bool TrackViz::GenerateWorldsUpTo(const Definitions::WorldDefinition& _world)
{
    const Definitions::TrackDefinition* track = Definition();
    if (track == nullptr)
        return false;
    for (const Definitions::WorldDefinition* world : track->WorldDefinitions())
    {
        if (world == nullptr)
            continue;
        const bool built = std::any_of(items.begin(), items.end(),
                                       [world](const WorldViz* _row) { return _row->Definition() == world; });
        if (!built)
            BuildWorld(*world, !items.empty());
        if (world == &_world)
        {
            reachableUpTo = world;
            return true;
        }
    }
    return false;
}

WorldSeparator* TrackViz::PreviousWorldSeparator() const
{
    if (selectedItem == nullptr || selectedItem->Definition() == nullptr)
        return nullptr;
    const auto index = std::find(items.begin(), items.end(), selectedItem) - items.begin();
    // Every built world but the first has the separator built just before it.
    if (index <= 0 || static_cast<std::size_t>(index - 1) >= separators.size())
        return nullptr;
    return separators[static_cast<std::size_t>(index - 1)];
}

// The separator after row i was built with row i + 1 and so has index i. A selection that is null
// or not in the list gives an index equal to items.size(), which the range check turns into null.
WorldSeparator* TrackViz::NextWorldSeparator() const
{
    const auto index = std::find(items.begin(), items.end(), selectedItem) - items.begin();
    if (static_cast<std::size_t>(index) >= separators.size() ||
        static_cast<std::size_t>(index) + 1 >= items.size())
        return nullptr;
    return separators[static_cast<std::size_t>(index)];
}

// Stops at the first row out of reach, so an open world behind a locked one does not count: open,
// locked, open gives the first row. The first row is returned even if it is locked itself; null
// means no rows.
WorldViz* TrackViz::LastUnlockedWorld() const
{
    WorldViz* last = items.empty() ? nullptr : items.front();
    for (WorldViz* world : items)
    {
        if (!IsReachable(*world))
            break;
        last = world;
    }
    return last;
}

bool TrackViz::IsReachable(const WorldViz& _world) const
{
    if (_world.IsUnLocked())
        return true;
    if (reachableUpTo == nullptr)
        return false;
    // Walks the rows in order: meeting _world before or at the reachableUpTo row means it is
    // within reach, meeting that row first means it lies beyond. The test for _world must come
    // first so that the reachableUpTo world itself counts.
    for (const WorldViz* world : items)
    {
        if (world == &_world)
            return true;
        if (world->Definition() == reachableUpTo)
            return false;
    }
    return false;
}

// Matches orderInTrack rather than the place in items; a world that has not been built gives null.
WorldViz* TrackViz::World(int _index) const
{
    for (WorldViz* world : items)
        if (world->Definition() != nullptr && world->Definition()->orderInTrack == _index)
            return world;
    return nullptr;
}

LevelViz* TrackViz::Level(int _globalIndex) const
{
    for (WorldViz* world : items)
        if (LevelViz* level = world->Level(_globalIndex))
            return level;
    return nullptr;
}

// Asks the reachable rows for their nearest stop and keeps the closest, selecting its row. The
// search starts from the rail position that centres the first row, so that row stays selected if
// nothing is closer; on a tie the earlier choice stays.
glm::vec3 TrackViz::Target(glm::vec3 _position)
{
    previouslySelectedItem = selectedItem;
    // Kept for HoveredItemChanged, which compares it with the row chosen below; it must be saved
    // before selectedItem is overwritten.
    worldSelectedBefore = selectedItem;
    selectedItem = items.empty() ? nullptr : items.front();
    ++targetingCount;
    glm::vec3 best = -StartBoundary();
    float bestDistance = glm::length(_position - best);
    for (WorldViz* world : items)
    {
        if (!IsReachable(*world))
            continue;
        // A row works in its own space, shifted by its place on the rail. With the rail at -12 and
        // a row at 10, the row is asked about -2; if it answers -2, the candidate is -2 - 10 =
        // -12, at distance 0.
        const glm::vec3 offset = world->GetTransform().GetLocalPosition();
        const glm::vec3 candidate = world->Target(_position + offset) - offset;
        const float distance = glm::length(_position - candidate);
        if (bestDistance > distance)
        {
            selectedItem = world;
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

bool TrackViz::HoveredItemChanged() const
{
    if (selectedItem == nullptr)
        return false;
    // Crossing into another world changes the cube in front even when that world's own pick did not move.
    return selectedItem != worldSelectedBefore || selectedItem->HoveredItemChanged();
}

glm::vec3 TrackViz::StartBoundary() const
{
    return items.empty() ? glm::vec3(0.0f) : items.front()->GetTransform().GetLocalPosition();
}

// The end lies in the last row of the unbroken reachable stretch, so it moves outward when a world
// opens or GenerateWorldsUpTo extends the reach.
glm::vec3 TrackViz::EndBoundary() const
{
    const WorldViz* world = LastUnlockedWorld();
    return world != nullptr ? world->GetTransform().GetLocalPosition() + world->EndBoundary()
                            : glm::vec3(0.0f);
}

void TrackViz::PerFrameStep()
{
    // A fling toward the locked cubes stops on the last unlocked one; a fling back from it is let go. Which
    // cube is the last unlocked one is only asked while a fling coasts that way.
    if (autoScrollEnabled && !manualScroll && !reachTarget && autoScrollSpeed.x < 0.0f)
    {
        WorldViz* lastWorld = LastUnlockedWorld();
        const LevelViz* lastLevel = lastWorld != nullptr ? lastWorld->LastUnlockedLevel() : nullptr;
        if (lastLevel != nullptr && SelectedLevel() == lastLevel)
            ReachTarget();
    }
    ListItemViz::PerFrameStep();
    if (lastWorldSeparator == nullptr || lastWorldSeparator->GetWorldViz() == nullptr ||
        lastWorldSeparator->GetWorldViz()->IsUnLocked())
        return;
    const float separatorX = lastWorldSeparator->GetTransform().GetLocalPosition().x;
    const float spacing = SpacingX(nullptr);
    const float railX = ItemsContainer().GetLocalPosition().x;
    std::optional<float> fade;
    // The fade starts one spacing before the separator is centred and is full when it gets there.
    // With spacing 2 and the separator at 10, a rail at -8 gives no fade, -9 gives 0.5 and -10
    // gives 1; further on it is held at 1.
    if (spacing > 0.0f && railX < spacing - separatorX)
        fade = std::clamp((spacing - separatorX - railX) / spacing, 0.0f, 1.0f);
    // Animates or resets on a change only. An empty value means no fade, so Reset runs once when
    // the rail leaves the zone, not on each frame outside it.
    if (fade == lastSeparatorFade)
        return;
    lastSeparatorFade = fade;
    if (fade)
        lastWorldSeparator->Animate(*fade);
    else
        lastWorldSeparator->Reset();
}

// When either cube is missing it returns false without moving, and _endCallback is not run;
// callers must not rely on the callback to learn that.
bool TrackViz::GotoLevel(const LevelViz* _target, float _duration, std::function<void()> _endCallback)
{
    const LevelViz* selected = SelectedLevel();
    if (_target == nullptr || selected == nullptr)
        return false;
    GotoDistance(SceneX(*_target) - SceneX(*selected), _duration, std::move(_endCallback));
    return true;
}

// After the last cube of a world comes the separator's slot, so the move is two spacings long. It
// also gets twice the time, 0.5 s instead of 0.25 s, which keeps the average speed equal.
void TrackViz::GotoNextItem(std::function<void()> _endCallback)
{
    const LevelViz* selected = SelectedLevel();
    if (selected == nullptr)
        return;
    const WorldViz* world = SelectedWorld();
    const bool last = world != nullptr && world->LastLevel() == selected;
    const float spacing = SpacingX(world);
    GotoDistance(last ? 2.0f * spacing : spacing, last ? 0.5f : 0.25f, std::move(_endCallback));
}

void TrackViz::GotoClickedItem()
{
    const LevelViz* selected = SelectedLevel();
    const LevelViz* clicked = ClickedLevel();
    const float spacing = SpacingX(SelectedWorld());
    if (selected == nullptr || clicked == nullptr || spacing == 0.0f)
        return;
    // Time grows by 0.25 s per slot. With the selected cube at 4, the clicked one at 10 and
    // spacing 2, floor(-6 / 2) is -3, so the move takes 0.75 s. The click is cleared when the move
    // ends.
    const float slots = std::abs(std::floor((SceneX(*selected) - SceneX(*clicked)) / spacing));
    GotoLevel(clicked, slots * 0.25f, [this] { ResetClickedItem(); });
}

// The index runs across the whole track, and a cube in a world that is not built yet is not found,
// so the rail stays put.
void TrackViz::GotoItem(int _globalIndex, std::function<void()> _endCallback)
{
    GotoLevel(Level(_globalIndex), 0.25f, std::move(_endCallback));
}

void TrackViz::GotoItemAtOnce(int _globalIndex, std::function<void()> _endCallback)
{
    GotoLevel(Level(_globalIndex), 0.0f, std::move(_endCallback));
}

void TrackViz::GotoWorld(int _worldIndex, std::function<void()> _endCallback)
{
    const WorldViz* world = World(_worldIndex);
    GotoLevel(world != nullptr ? world->FirstLevel() : nullptr, 0.25f, std::move(_endCallback));
}

void TrackViz::GotoLastUnlockLevel()
{
    const WorldViz* world = LastUnlockedWorld();
    GotoLevel(world != nullptr ? world->LastUnlockedLevel() : nullptr, 0.25f, nullptr);
}

// The row's own click is cleared first, while clickedItem still points to that row.
void TrackViz::ResetClickedItem()
{
    if (clickedItem != nullptr)
        clickedItem->ResetClickedItem();
    ListItemViz::ResetClickedItem();
}

} // namespace Brindell::Zintar2::FrontEnd

namespace Brindell::Zintar2::FrontEnd
{

// Prefers the remembered cube, then the last unlocked cube of the last reachable world, then that
// world's first cube. A remembered index whose cube is not built leaves the earlier choice in
// place, and -1 stands for nothing remembered when the row has no definition.
void TrackViz::GotoLastSelectedLevel()
{
    const WorldViz* world = LastUnlockedWorld();
    const LevelViz* target = nullptr;
    if (world != nullptr)
        target = world->LastUnlockedLevel() != nullptr ? world->LastUnlockedLevel() : world->FirstLevel();
    const int remembered =
        Definition() != nullptr ? LevelsManager::LastSelectedLevel(Definition()->GameId()) : -1;
    if (remembered >= 0)
        if (const LevelViz* level = Level(remembered))
            target = level;
    GotoLevel(target, 0.25f, nullptr);
}

} // namespace Brindell::Zintar2::FrontEnd
