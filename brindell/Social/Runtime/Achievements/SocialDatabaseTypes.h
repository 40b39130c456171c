// The ids of the social definitions' databases in the configuration.
#pragma once

#include <string_view>

namespace Brindell::Social
{

struct SocialDatabaseTypes
{
    static constexpr std::string_view ACHIEVEMENTS = "_achievements";
};

} // namespace Brindell::Social
