#include "engine/core/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine
{

void TuneAllocator()
{
#if defined(__GLIBC__)
    // Large blocks (pictures and their copies in the driver, a megabyte each) always come from their own
    // mapping and go back to the system when freed. Left to itself the allocator raises this bar after
    // the first such block is freed and serves the next ones from the heap, whose holes stay resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Fixing that bar also fixes the one for giving the heap's free top back at 128 KiB, and a frame's
    // work frees and takes back about that much a dozen times: each time the pages went to the system and
    // came back as faults, with every rasteriser thread's address cache flushed. Four megabytes of free
    // top are kept instead (the trim once the shaders are all built still hands them back).
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}

} // namespace Engine
