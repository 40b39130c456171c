#include "engine/core/HeapTrimmer.h"

#include <algorithm>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <unistd.h>
#endif

namespace Engine
{

bool HeapTrimmer::TrimIfRequested()
{
    if (!s_requested)
        return false;
    s_requested = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    s_lowestResident = ResidentBytes();
    return true;
}

void HeapTrimmer::Watch()
{
    const std::size_t resident = ResidentBytes();
    if (resident == 0)
        return;
    s_lowestResident = std::min(s_lowestResident, resident);
    if (resident - s_lowestResident > GROWTH_BOUND && HoleBytes() > GROWTH_BOUND)
        Request();
}

std::size_t HeapTrimmer::HoleBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // The free bytes count each arena's top, which the allocator gives back by itself past its
    // threshold; the main arena's top is told apart, the other arenas' tops are small.
    const struct mallinfo2 info = mallinfo2();
    return info.fordblks > info.keepcost ? info.fordblks - info.keepcost : 0;
#else
    return 0;
#endif
}

std::size_t HeapTrimmer::ResidentBytes()
{
#if defined(__linux__)
    // The second number of statm: resident pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))
                     : 0;
#else
    return 0;
#endif
}

} // namespace Engine
