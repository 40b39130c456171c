// One row of the fallback table: values missing for the source are looked up for the fallback.
#pragma once

#include "brindell/Platforms/Runtime/PlatformIdentifier.h"

namespace Brindell::Platforms
{

struct FallbackMatch
{
    PlatformIdentifier source;
    PlatformIdentifier fallback;
};

} // namespace Brindell::Platforms
