// The level select: one row of level cubes per main track, the rows one behind the other along z and the
// camera facing one. It answers which track, world and level are in front, remembers the last selected
// level of each track, clears the neighbouring cubes away when a game starts in the selected cube's place
// and brings them back afterwards, and plays the unlock and gold animations after a victory. The daily
// section reuses it.
#pragma once

#include "game/frontend/ListItemViz.h"
#include "game/frontend/Section.h"
#include "game/frontend/TrackViz.h"
#include "game/levels/ILevelCarousel.h"

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"

#include <string>
#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class IHideableLevelManagerVizElement;
class WorldsAccessManager;

class LevelsManager
    : public ListItemViz<Collections::Definitions::GenericDefinition, Definitions::TrackDefinition, TrackViz>,
      public ILevelCarousel
{
  public:
    static constexpr const char* LAST_SELECTED_LEVEL_SUFFIX = "_last_selected";
    // Rows stand this far apart along z.
    static constexpr float TRACK_ROW_SPACING = 40.0f;

    // The selected cube has been hidden: the game is built in its place.
    Engine::Event<> OnInstantiateGame;
    WorldsAccessManager* worldsAccessManager = nullptr;

    LevelsManager() { listAxis = ListAxis::Z; }

    // ---- The row, world and cube in front ----

    TrackViz* SelectedTrack() const { return selectedItem; }
    WorldViz* SelectedWorld() const
    {
        return selectedItem != nullptr ? selectedItem->SelectedWorld() : nullptr;
    }
    LevelViz* SelectedLevel() const
    {
        return selectedItem != nullptr ? selectedItem->SelectedLevel() : nullptr;
    }
    LevelViz* SelectedLevelPrevious() const;
    // ---- ILevelCarousel ----
    bool AreItemsGenerated() const override { return ItemsGenerated(); }
    const Definitions::LevelDefinition* SelectedLevelDefinition() const override;
    const Definitions::TrackDefinition* SelectedTrackDefinition() const override;

    LevelViz* SelectedLevelNext() const;
    LevelViz* SelectedNextWorldLevel() const;
    bool HasNextLevel() const
    {
        return SelectedLevelNext() != nullptr || SelectedNextWorldLevel() != nullptr;
    }
    TrackViz* ClickedTrack() const { return clickedItem; }
    WorldViz* ClickedWorld() const { return clickedItem != nullptr ? clickedItem->ClickedWorld() : nullptr; }
    LevelViz* ClickedLevel() const { return clickedItem != nullptr ? clickedItem->ClickedLevel() : nullptr; }
    WorldSeparator* PreviousSeparator() const;
    WorldSeparator* NextSeparator() const;
    const std::vector<const Definitions::TrackDefinition*>& TrackDefinitions() const
    {
        return trackDefinitions;
    }
    // The stored global order of the track's last selected level, -1 when none is stored.
    static int LastSelectedLevel(const std::string& _trackId);
    virtual Section GetSection() const { return Section::levels; }

    // ---- The row in front answers ----

    glm::vec3 StartBoundary() const override;
    glm::vec3 EndBoundary() const override;
    bool IsScrolling() const override;
    float AutoScrollSpeedAtStart() const override;
    bool HoveredItemChanged() const override;
    unsigned TargetingCount() const override;
    bool HideItemsWhenOutOfScreen() const override { return false; }
    glm::vec3 Target(glm::vec3 _position) override;
    void AutoScroll(glm::vec2 _speed, float _friction) override;
    void Scroll(glm::vec2 _delta) override;
    void StopScroll() override;
    void GotoNextItem(std::function<void()> _endCallback) override;
    void GotoItem(int _globalIndex, std::function<void()> _endCallback) override;
    // The cube of that index of the row in front, in front on the next frame (a level chosen from outside
    // the menu).
    void GotoItemAtOnce(int _globalIndex, std::function<void()> _endCallback);
    void GotoClickedItem() override;

    // ---- Building and remembering ----

    void AddTrack(const Definitions::TrackDefinition* _trackDefinition);
    void GenerateItems() override;
    void ClearItems() override;
    void SaveLastSelectedLevel();
    void GotoLastSelectedLevels();
    void GotoLastUnlockLevel();
    void RefreshWorldsAccessContent();

    // ---- The game hand-off and the animations after a victory ----

    void HidePreviousAndNextLevels(bool _instant, bool _deselect);
    void ShowPreviousAndNextLevels();
    void UnlockNextLevel(std::function<void()> _callback);
    void UnlockLevelViz(const std::string& _trackId, int _levelTrackIndex, std::function<void()> _callback);
    void SetCubeToGold(std::function<void()> _callback);

  protected:
    void PerFrameStep() override;
    void OnDestroy() override;

  private:
    // The elements of the row on each side of the selected cube, which stand aside for the game, nearest
    // first.
    void CollectNeighbours(std::vector<IHideableLevelManagerVizElement*>& _previous,
                           std::vector<IHideableLevelManagerVizElement*>& _next) const;
    void OnRowSelected(const TrackViz* _row);

    std::vector<const Definitions::TrackDefinition*> trackDefinitions;
    std::vector<Engine::SubscriptionId> rowSubscriptions;
};

} // namespace Brindell::Zintar2::FrontEnd
