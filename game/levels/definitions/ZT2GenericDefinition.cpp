// Game ids, content variants and the variant clause of links.
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include "game/levels/settings/GlobalSettings.h"

#include <algorithm>
#include <cctype>

namespace Brindell::Zintar2::Definitions
{

using Collections::Tags::Tag;

// Reads a definition's identity and content variant from its tags and ties links between
// definitions to one variant. A missing tag falls back to the definition id or to the default
// variant, so both getters have an answer. The variant then becomes a clause that narrows a tag
// filter, or a tag that another definition is compared by.
std::string ZT2GenericDefinition::GameId() const
{
    const std::optional<std::string> value = GetTagValue(Tag(GAME_ID_TAG));
    return value ? *value : Id();
}

std::string ZT2GenericDefinition::Variant() const
{
    const std::optional<std::string> value = GetTagValue(Tag(Settings::GlobalSettings::TEST_VARIANT_TAG));
    return value ? *value : std::string(Settings::GlobalSettings::DEFAULT_TEST_VARIANT_ID);
}

std::string ZT2GenericDefinition::PrepareFilterWithVariant(std::string_view _filter,
                                                           std::string_view _variant)
{
    const std::string clause =
        std::string(Settings::GlobalSettings::TEST_VARIANT_TAG) + "=" + std::string(_variant);
    // An empty filter counts as blank too, because all_of is true on an empty range; the result
    // then has no dangling " && ". The unsigned char parameter keeps isspace defined for bytes
    // above 127.
    const bool blank =
        std::all_of(_filter.begin(), _filter.end(), [](unsigned char _c) { return std::isspace(_c) != 0; });
    return blank ? clause : std::string(_filter) + " && " + clause;
}

bool ZT2GenericDefinition::HasMatchingVariant(const ZT2GenericDefinition& _other) const
{
    const Tag variantTag(Settings::GlobalSettings::TEST_VARIANT_TAG);
    // The first variant tag of _other decides the answer; later ones are not looked at. Without
    // such a tag the result is false, even when this definition has none either.
    for (const Tag& tag : _other.GetTags())
        if (variantTag.Matches(tag))
            return HasTag(tag);
    return false;
}

} // namespace Brindell::Zintar2::Definitions
