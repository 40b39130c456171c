// Reads every record file of the content as it stands, whether or not anything loads it: a record of a
// class the game does not know, one without fields, and a level without its room count or star thresholds
// (or with a room count no player could finish), and a translation longer than any screen shows, are
// problems named by their file.
#pragma once

#include "game/content/ContentReport.h"

#include <cstdint>

namespace Brindell::Zintar2::Content
{

class RecordFilesCheck
{
  public:
    RecordFilesCheck() = delete;

    // More rooms than this is no level anyone plays to its end (the longest one shipped has 999).
    static constexpr std::int64_t MAX_ROOM_COUNT = 10000;

    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
