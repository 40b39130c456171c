// The ids under which the game's definition databases sit in the configuration.
#pragma once

#include <string_view>

namespace Brindell::Zintar2::Definitions
{

class DatabaseIds
{
  public:
    DatabaseIds() = delete;

    static constexpr std::string_view COLLECTIBLES = "_collectibles";
    static constexpr std::string_view COLLECTIONS = "_collections";
    static constexpr std::string_view LEADERBOARDS = "_leaderboards";
    static constexpr std::string_view LEVEL_MODIFIERS = "_level_modifiers";
    static constexpr std::string_view LEVELS = "_levels";
    // Spelled so in content.
    static constexpr std::string_view NOTICATIONS = "_notifications";
    static constexpr std::string_view SEQUENCES = "_sequences";
    static constexpr std::string_view TRACKS = "_tracks";
    static constexpr std::string_view WORLDS = "_worlds";
    static constexpr std::string_view THEMES = "_themes";
};

} // namespace Brindell::Zintar2::Definitions
