// Names and keys of the platform groups and which platforms each group holds.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindell::Platforms
{

class PlatformGroupExtensions
{
  public:
    static const std::vector<PlatformGroup>& PlatformGroupValues();
    // Group to its platforms, in lookup order (None has no list).
    static const std::vector<std::pair<PlatformGroup, std::vector<Platform>>>& PlatformsByGroup();

    static std::string ExGetName(PlatformGroup _group);
    static std::string ExGetKey(PlatformGroup _group);
    static bool TryFromKey(std::string_view _key, PlatformGroup& _group);
    static PlatformGroup FromRuntimePlatform(Platform _platform);
};

} // namespace Brindell::Platforms
