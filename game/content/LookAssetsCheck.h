// The look's part of the content check: every sprite (and, as they come, every model and shader) that the
// content or the code names is there at 1x and 2x and can be read, and every picture in the folder reads.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class LookAssetsCheck
{
  public:
    LookAssetsCheck() = delete;

    // Adds its problems to the report, and counts what it checked under assetsByKind.
    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
