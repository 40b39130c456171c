// A leaf child with its branch weight; -1 when the text gave none.
#pragma once

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterLeaf.h"

#include <memory>

namespace Brindell::Collections::Tags
{

struct TagFilterBranchLeaf
{
    float weight = -1.0f;
    std::unique_ptr<TagFilterLeaf> filter;
};

} // namespace Brindell::Collections::Tags
