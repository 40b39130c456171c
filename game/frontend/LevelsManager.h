// The level menu: the carousel of the selected track's levels. Play reads which track and level are
// selected; the carousel itself builds on this.
#pragma once

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
class TrackDefinition;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::FrontEnd
{

class LevelsManager
{
  public:
    LevelsManager() = delete;

    // The carousel has built its item views.
    static bool ItemsGenerated() { return itemsGenerated; }
    static const Definitions::LevelDefinition* SelectedLevel() { return selectedLevel; }
    static const Definitions::TrackDefinition* SelectedTrack() { return selectedTrack; }
    static void Select(const Definitions::TrackDefinition* _track, const Definitions::LevelDefinition* _level)
    {
        selectedTrack = _track;
        selectedLevel = _level;
        itemsGenerated = true;
    }
    // As when the player picks the level in the menu of its own track (none when it has no world),
    // which is what time attack reads.
    static void SelectInItsTrack(const Definitions::LevelDefinition& _level);

  private:
    static inline bool itemsGenerated = false;
    static inline const Definitions::LevelDefinition* selectedLevel = nullptr;
    static inline const Definitions::TrackDefinition* selectedTrack = nullptr;
};

} // namespace Brindell::Zintar2::FrontEnd
