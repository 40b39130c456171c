// "platform": the platform the game detects here, its group and its device sub-category.
#include "ToolCommand.h"

#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"
#include "brindell/Platforms/Runtime/RuntimePlatformSubCategoryExtensions.h"

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Platforms;

// The command takes no options, so the arguments and the error stream are left unnamed, and it has
// no failure path. Constructing this object is what registers the command; nothing else here
// refers to it.
const ToolRegistration registration{ToolCommand{
    "platform", "print the detected platform, platform group and device sub-category", "",
    [](const ToolArgs&, std::ostream& _out, std::ostream&)
    {
        const Platform platform = PlatformOverride::GetCurrentRuntimePlatform();
        // Two kinds of absence are kept apart in the output: no sub-category at all prints "none",
        // while a sub-category that has no name prints "?". Platform and group are plain values
        // and need no such fallback.
        const std::optional<RuntimePlatformSubCategory> subCategory =
            PlatformOverride::GetCurrentSubCategory();
        _out << "platform: " << RuntimePlatformExtensions::ExGetName(platform) << " ("
             << RuntimePlatformExtensions::ExGetKey(platform) << ")\n"
             << "group: " << PlatformGroupExtensions::ExGetName(PlatformOverride::GetCurrentPlatformGroup())
             << "\n"
             << "sub-category: "
             << (subCategory ? RuntimePlatformSubCategoryExtensions::ExGetName(*subCategory).value_or("?")
                             : std::string("none"))
             << "\n";
        return 0;
    }}};
} // namespace
} // namespace Zintar2Tool
