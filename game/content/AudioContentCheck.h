// Checks the game's sound: the audio configuration and its mixer (the four ambiance snapshots and the two
// volume parameters), an effects entry for every sound the code plays and a music entry for every clip,
// each naming a group that exists and a file that exists and decodes.
#pragma once

#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

class AudioContentCheck
{
  public:
    AudioContentCheck() = delete;

    static void Run(ContentReport& _report);
};

} // namespace Brindell::Zintar2::Content
