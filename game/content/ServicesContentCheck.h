// The phone services' authored data: every achievement the settings map exists and is named and described
// in every language, every reminder has translated titles and texts, and the privacy check's hosts, the
// product's site and the feedback address are usable.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class ServicesContentCheck
{
  public:
    ServicesContentCheck() = delete;

    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
