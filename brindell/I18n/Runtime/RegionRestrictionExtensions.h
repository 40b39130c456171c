// The stored names of the privacy rules ("UNDEFINED", "NONE", "COPPA", "GDPR") and whether a rule asks
// the player's age and consent.
#pragma once

#include "brindell/I18n/Runtime/RegionRestriction.h"

#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Internationalization
{

class RegionRestrictionExtensions
{
  public:
    RegionRestrictionExtensions() = delete;

    // None for a value outside the enumeration.
    static std::optional<std::string> ExGetName(RegionRestriction _restriction);
    static bool TryGetFromName(std::string_view _name, RegionRestriction& _restriction);
    static bool ExRequiresPrivacySettings(RegionRestriction _restriction);
};

} // namespace Brindell::Internationalization
