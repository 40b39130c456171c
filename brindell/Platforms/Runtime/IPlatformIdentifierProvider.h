// Anything that stands for a platform, a sub-category or a group when per-platform values or
// object lists are matched: authored identifiers, overridable properties, object modifiers.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

#include <optional>

namespace Brindell::Platforms
{

class IPlatformIdentifierProvider
{
  public:
    virtual ~IPlatformIdentifierProvider() = default;
    virtual std::optional<PlatformGroup> GetIdentifierGroup(bool _deductFromPlatform) const = 0;
    virtual std::optional<Platform> IdentifierPlatform() const = 0;
    virtual std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const = 0;
};

} // namespace Brindell::Platforms
