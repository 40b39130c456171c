// The game's name and version as shown to players and written into every file it saves.
#pragma once

#include <string_view>

namespace Brindell::Zintar2::App
{

struct GameInfo
{
    static constexpr std::string_view NAME = "Zintar 2";
    static constexpr std::string_view APPLICATION_ID = "zintar2";
    static constexpr std::string_view VERSION = "0.1.0";
};

} // namespace Brindell::Zintar2::App
