// How the process's heap hands memory back to the system: set once, first thing in main, by the game
// and by whatever measures the game's frames in its own process.
#pragma once

namespace Engine
{

void TuneAllocator();

} // namespace Engine
