// What a tag filter weighs: an id, an enabled flag and the item's tags.
#pragma once

#include "brindell/Collections/Runtime/Tags/Tag.h"

#include <span>
#include <string>

namespace Brindell::Collections::Tags
{

class ITaggable
{
  public:
    virtual ~ITaggable() = default;
    virtual const std::string& Id() const = 0;
    // A disabled item never passes a filter and weighs 0.
    virtual bool IsEnabled() const = 0;
    virtual std::span<const Tag> GetTags() const = 0;
};

} // namespace Brindell::Collections::Tags
