// The names of the tunable parameters, as content and the override groups spell them.
#pragma once

#include "game/levels/settings/RemoteParameters.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::Settings
{

class RemoteParametersExtensions
{
  public:
    RemoteParametersExtensions() = delete;

    // Absent for a value that is not a member.
    static std::optional<std::string_view> ExToString(RemoteParameters _parameter);
    // The member whose name is _name, exactly; absent otherwise.
    static std::optional<RemoteParameters> TryFromName(std::string_view _name);
    static const std::map<RemoteParameters, std::string>& names();
};

} // namespace Brindell::Zintar2::Settings
