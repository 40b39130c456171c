// One world of a track row: its level cubes side by side. Its own rail never moves; the track row moves
// the worlds.
#pragma once

#include "game/frontend/LevelViz.h"
#include "game/frontend/ListItemViz.h"

namespace Brindell::Zintar2::Definitions
{
class WorldDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class WorldViz : public ListItemViz<Definitions::WorldDefinition, Definitions::LevelDefinition, LevelViz>
{
  public:
    bool IsUnLocked() const;
    LevelViz* FirstLevel() const { return items.empty() ? nullptr : items.front(); }
    LevelViz* LastLevel() const { return items.empty() ? nullptr : items.back(); }
    LevelViz* SelectedLevel() const { return selectedItem; }
    LevelViz* ClickedLevel() const { return clickedItem; }
    LevelViz* LastUnlockedLevel() const;
    // The cube of that order in the track, or none outside this world.
    LevelViz* Level(int _globalIndex) const;
    glm::vec3 EndBoundary() const override;
    void Fade(float _percent);
    void GenerateItems() override;
    // The selection a track row's targeting leaves in this world.
    void SetSelectedLevel(LevelViz* _level) { selectedItem = _level; }
};

} // namespace Brindell::Zintar2::FrontEnd
