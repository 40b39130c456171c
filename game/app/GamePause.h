// Everything that stops game time (a pausing popup, the application in the background, a full-screen
// advertisement) holds the pause; time stops with the first holder and comes back, at the scale it had
// before, when the last one lets go. So pauses may overlap in any order without leaving the game
// frozen or running behind a pausing popup.
#pragma once

#include <vector>

namespace Brindell::Zintar2::App
{

class GamePause
{
  public:
    GamePause() = delete;

    // Holding twice counts once.
    static void Hold(const void* _holder);
    // Letting go of a pause not held changes nothing.
    static void Release(const void* _holder);
    static bool IsHeldBy(const void* _holder);
    static bool IsPaused() { return !holders.empty(); }
    // The time scale that comes back when the last holder lets go.
    static float ScaleToRestore() { return scaleToRestore; }
    // Lets every holder go without touching the time scale (tests).
    static void Reset();

  private:
    static inline std::vector<const void*> holders;
    static inline float scaleToRestore = 1.0f;
};

} // namespace Brindell::Zintar2::App
