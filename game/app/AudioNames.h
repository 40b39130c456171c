// The names of sounds, music clips and ambiances as content and buttons write them.
#pragma once

#include "game/app/Ambiance.h"
#include "game/app/Loop.h"
#include "game/app/Sound.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::App
{

class AudioNames
{
  public:
    AudioNames() = delete;

    static std::string ExToString(Sound _sound);
    static std::string ExToString(Loop _loop);
    // The mixer snapshot of an ambiance ("GameAmbiance"); empty for a value that is none of the four.
    static std::string SnapshotName(Ambiance _ambiance);

    // The exact enumeration name ("Teleport", never "teleport"), or a decimal number read as the value.
    static bool TryParse(std::string_view _text, Sound& _sound);
    static bool TryParse(std::string_view _text, Loop& _loop);

    static const std::vector<Sound>& AllSounds();
    static const std::vector<Loop>& AllLoops();
};

} // namespace Brindell::Zintar2::App
