// The checks of the files the content and the code name (sounds, music, pictures, models), one row each,
// run by the content checker after its own passes.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class AssetChecks
{
  public:
    AssetChecks() = delete;

    // Every row, in order, each adding its problems to the report.
    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
