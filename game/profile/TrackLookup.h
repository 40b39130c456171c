// Finds a track by its game id, the classic track in the variant the settings choose.
#pragma once

#include <string>

namespace Brindell::Zintar2::Definitions
{
class TrackDefinition;
}

namespace Brindell::Zintar2::SaveSystem
{

class TrackLookup
{
  public:
    TrackLookup() = delete;

    static constexpr const char* CLASSIC_TRACK_ID = "ClassicTrack";

    // The first track of the database with that game id; null when none has it.
    static Definitions::TrackDefinition* ByGameId(const std::string& _trackGameId);
};

} // namespace Brindell::Zintar2::SaveSystem
