// The level the player has chosen, as play, the daily timer and time attack read it: the selected cube of
// the level carousel in use while the menu runs, or a level chosen directly (the tools).
#pragma once

#include "game/levels/ILevelCarousel.h"

namespace Brindell::Zintar2::FrontEnd
{

class LevelSelection
{
  public:
    LevelSelection() = delete;

    // The carousel has built its item views.
    static bool ItemsGenerated();
    static const Definitions::LevelDefinition* SelectedLevel();
    static const Definitions::TrackDefinition* SelectedTrack();
    // A level chosen without a carousel (the carousel in use, when there is one, answers first).
    static void Select(const Definitions::TrackDefinition* _track, const Definitions::LevelDefinition* _level)
    {
        selectedTrack = _track;
        selectedLevel = _level;
        itemsGenerated = true;
    }
    // As when the player picks the level in the menu of its own track (none when it has no world),
    // which is what time attack reads.
    static void SelectInItsTrack(const Definitions::LevelDefinition& _level);
    // The carousel in use (none: the direct choice answers).
    static void SetCarousel(const ILevelCarousel* _carousel) { carousel = _carousel; }
    static const ILevelCarousel* Carousel() { return carousel; }

  private:
    static inline bool itemsGenerated = false;
    static inline const Definitions::LevelDefinition* selectedLevel = nullptr;
    static inline const Definitions::TrackDefinition* selectedTrack = nullptr;
    static inline const ILevelCarousel* carousel = nullptr;
};

} // namespace Brindell::Zintar2::FrontEnd
