// "version": the game's name and version.
#include "ToolCommand.h"

#include "game/app/GameInfo.h"

namespace Zintar2Tool
{
namespace
{
const ToolRegistration registration{ToolCommand{
    "version", "print the game's name and version", "",
    [](const ToolArgs&, std::ostream& _out, std::ostream&) {
        _out << Brindell::Zintar2::App::GameInfo::NAME << " " << Brindell::Zintar2::App::GameInfo::VERSION << "\n";
        return 0;
    }}};
} // namespace
} // namespace Zintar2Tool
