/*
 * Both name lookups scan one shared table of rule and name pairs, so a rule and its stored name
 * convert back and forth unchanged.
 */
#include "brindell/I18n/Runtime/RegionRestrictionExtensions.h"

#include <array>
#include <utility>

namespace Brindell::Internationalization
{
namespace
{
// A renamed entry would make names already stored under the old spelling fail in TryGetFromName.
constexpr std::array<std::pair<RegionRestriction, std::string_view>, 4> NAMES = {{
    {RegionRestriction::UNDEFINED, "UNDEFINED"},
    {RegionRestriction::NONE, "NONE"},
    {RegionRestriction::COPPA, "COPPA"},
    {RegionRestriction::GDPR, "GDPR"},
}};
} // namespace

std::optional<std::string> RegionRestrictionExtensions::ExGetName(RegionRestriction _restriction)
{
    for (const auto& [value, name] : NAMES)
        if (value == _restriction)
            return std::string(name);
    return std::nullopt;
}

bool RegionRestrictionExtensions::TryGetFromName(std::string_view _name, RegionRestriction& _restriction)
{
    // The comparison is exact, so "gdpr" finds nothing; on failure _restriction keeps the value
    // the caller gave it.
    for (const auto& [value, name] : NAMES)
    {
        if (name == _name)
        {
            _restriction = value;
            return true;
        }
    }
    return false;
}

bool RegionRestrictionExtensions::ExRequiresPrivacySettings(RegionRestriction _restriction)
{
    return _restriction == RegionRestriction::COPPA || _restriction == RegionRestriction::GDPR;
}

} // namespace Brindell::Internationalization
