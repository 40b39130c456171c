// Names and keys of the platforms, and which of them are the authoring tool on a desktop.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Platforms
{

class RuntimePlatformExtensions
{
  public:
    static const std::vector<Platform>& EditorPlatforms();
    static const std::vector<Platform>& EligiblePlatforms();
    static const std::vector<Platform>& PlatformValues();

    static std::string ExGetName(Platform _platform);
    static std::string ExGetKey(Platform _platform);
    // Exact and case-sensitive; false and the zero value for a key not in the table.
    static bool TryFromKey(std::string_view _key, Platform& _platform);
    static bool ExIsEditorPlatform(Platform _platform);
    static std::string PlatformNameToKey(std::string_view _name);
    static std::vector<Platform> LoadPlatformValues();
};

} // namespace Brindell::Platforms
