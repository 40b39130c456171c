// Handing the heap's free pages back to the system costs milliseconds: whoever frees much asks for it, and
// the application does it once a frame is presented, in the wait before the next one, never inside one.
#pragma once

namespace Engine
{

class HeapTrimmer
{
  public:
    HeapTrimmer() = delete;

    // Asks for a trim after the frame that is being made is presented.
    static void Request() { s_requested = true; }
    static bool IsRequested() { return s_requested; }
    // Trims when asked for; true when it did.
    static bool TrimIfRequested();

  private:
    static inline bool s_requested = false;
};

} // namespace Engine
