// An authored reference to a platform group, or to a platform with an optional sub-category.
#pragma once

#include "brindell/Platforms/Runtime/IPlatformIdentifierProvider.h"
#include "brindell/Platforms/Runtime/PlatformWithSubCategory.h"

namespace Brindell::Platforms
{

// Tags which payload of an identifier is in force: neither, the group, or the platform entry. The
// class below keeps both payloads side by side as public fields, so code that sets them directly
// must keep the tag in step, which the factory methods do by themselves.
enum class PlatformIdentifierType
{
    Empty = 0,
    Group = 1,
    Platform = 2,
};

class PlatformIdentifier : public IPlatformIdentifierProvider
{
  public:
    PlatformIdentifier() = default;
    static PlatformIdentifier ForGroup(PlatformGroup _group);
    static PlatformIdentifier ForPlatform(Platform _platform);
    static PlatformIdentifier ForPlatform(Platform _platform, RuntimePlatformSubCategory _subCategory);

    PlatformIdentifierType type = PlatformIdentifierType::Empty;
    PlatformGroup platformGroup = PlatformGroup::None;
    // Read by the queries when type is Platform; otherwise it holds its defaults and carries no
    // meaning.
    PlatformWithSubCategory platformWithSubCategory;

    // An identifier of type Group holding None still counts as having a value.
    bool HasValue() const { return type != PlatformIdentifierType::Empty; }

    std::optional<PlatformGroup> GetIdentifierGroup(bool _deductFromPlatform) const override;
    std::optional<Brindell::Platforms::Platform> IdentifierPlatform() const override;
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const override;

    bool MatchesPlatform(Brindell::Platforms::Platform _platform,
                         std::optional<RuntimePlatformSubCategory> _subCategory) const;
    bool MatchesPlatformGroup(PlatformGroup _group) const;
};

} // namespace Brindell::Platforms
