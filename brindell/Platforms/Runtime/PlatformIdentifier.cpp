// How an authored identifier answers for the platform, sub-category and group it names.
#include "brindell/Platforms/Runtime/PlatformIdentifier.h"

#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"

namespace Brindell::Platforms
{

// Builds identifiers of the group and platform kinds and answers questions about them. The type
// field decides which payload counts: each query checks it first and returns nullopt or false when
// the identifier is of another kind, so the unused payload's default values do not leak out. Group
// deduction from a platform is delegated to the group table.
PlatformIdentifier PlatformIdentifier::ForGroup(PlatformGroup _group)
{
    PlatformIdentifier identifier;
    identifier.type = PlatformIdentifierType::Group;
    identifier.platformGroup = _group;
    return identifier;
}

PlatformIdentifier PlatformIdentifier::ForPlatform(Brindell::Platforms::Platform _platform)
{
    PlatformIdentifier identifier;
    identifier.type = PlatformIdentifierType::Platform;
    identifier.platformWithSubCategory.platform = _platform;
    return identifier;
}

PlatformIdentifier PlatformIdentifier::ForPlatform(Brindell::Platforms::Platform _platform,
                                                   RuntimePlatformSubCategory _subCategory)
{
    PlatformIdentifier identifier = ForPlatform(_platform);
    // The flag has to be set along with the value, because the queries ignore a sub-category whose
    // flag is off.
    identifier.platformWithSubCategory.considerSubCategory = true;
    identifier.platformWithSubCategory.subCategory = _subCategory;
    return identifier;
}

std::optional<PlatformGroup> PlatformIdentifier::GetIdentifierGroup(bool _deductFromPlatform) const
{
    if (type == PlatformIdentifierType::Group)
        return platformGroup;
    // With deduction allowed, Android answers Mobile. A platform in no group yields an optional
    // holding None, which is not the same as nullopt.
    if (type == PlatformIdentifierType::Platform && _deductFromPlatform)
        return PlatformGroupExtensions::FromRuntimePlatform(platformWithSubCategory.platform);
    return std::nullopt;
}

std::optional<Platform> PlatformIdentifier::IdentifierPlatform() const
{
    if (type == PlatformIdentifierType::Platform)
        return platformWithSubCategory.platform;
    return std::nullopt;
}

std::optional<RuntimePlatformSubCategory> PlatformIdentifier::IdentifierPlatformSubCategory() const
{
    if (type == PlatformIdentifierType::Platform && platformWithSubCategory.considerSubCategory)
        return platformWithSubCategory.subCategory;
    return std::nullopt;
}

bool PlatformIdentifier::MatchesPlatform(Brindell::Platforms::Platform _platform,
                                         std::optional<RuntimePlatformSubCategory> _subCategory) const
{
    if (type != PlatformIdentifierType::Platform)
        return false;
    const PlatformWithSubCategory& entry = platformWithSubCategory;
    // Undefined narrows nothing even with the flag set, so such an entry matches on the platform
    // alone. With a real sub-category, a caller passing nullopt gets no match.
    if (entry.considerSubCategory && entry.subCategory != RuntimePlatformSubCategory::Undefined)
        return _subCategory && entry.platform == _platform && *_subCategory == entry.subCategory;
    return entry.platform == _platform;
}

bool PlatformIdentifier::MatchesPlatformGroup(PlatformGroup _group) const
{
    return type == PlatformIdentifierType::Group && platformGroup == _group;
}

} // namespace Brindell::Platforms
