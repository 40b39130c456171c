// The privacy rule of the player's region: none, the children's-privacy rule (asked from 13) or the
// European data-protection rule (asked from 16). Stored by name under "regionChecked".
#pragma once

#include <cstdint>

namespace Brindell::Internationalization
{

enum class RegionRestriction : std::int32_t
{
    UNDEFINED = 0,
    NONE = 1,
    COPPA = 2,
    GDPR = 3,
};

} // namespace Brindell::Internationalization
