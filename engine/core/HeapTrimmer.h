// Handing the heap's free pages back to the system costs milliseconds: whoever frees much asks for it, and
// the application does it once a frame is presented, in the wait before the next one, never inside one.
// Blocks freed below live ones (the heap's holes) stay resident until then, and blocks taken from the
// holes again bring their pages back: so the application also looks at the resident size now and then,
// and asks for a trim once it grew past a bound while the holes hold at least as much.
#pragma once

#include <cstddef>

namespace Engine
{

class HeapTrimmer
{
  public:
    HeapTrimmer() = delete;

    // How much the resident size may grow above its lowest since the last trim, with as much in the
    // holes, before a trim is asked for: a level's end screens and the next level's start took and freed
    // 15-25 MB there, resident for the rest of the run.
    static constexpr std::size_t GROWTH_BOUND = 4u * 1024u * 1024u;

    // Asks for a trim after the frame that is being made is presented.
    static void Request() { s_requested = true; }
    static bool IsRequested() { return s_requested; }
    // Trims when asked for; true when it did.
    static bool TrimIfRequested();
    // Asks for a trim when the resident size grew past the bound and the holes could give it back (a walk
    // of the free blocks: tens of microseconds).
    static void Watch();

  private:
    // The bytes of every arena's free blocks below its top: freed, and resident until trimmed.
    static std::size_t HoleBytes();
    // The process's resident size, 0 where the system does not tell it.
    static std::size_t ResidentBytes();

    static inline bool s_requested = false;
    // The lowest the resident size was since the last trim.
    static inline std::size_t s_lowestResident = static_cast<std::size_t>(-1);
};

} // namespace Engine
