#include "engine/core/HeapTrimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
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
    return true;
}

} // namespace Engine
