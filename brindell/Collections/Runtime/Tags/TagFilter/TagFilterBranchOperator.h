// An operator child with its branch weight; -1 when the text gave none.
#pragma once

#include <memory>

namespace Brindell::Collections::Tags
{

class TagFilterOperator;

struct TagFilterBranchOperator
{
    float weight = -1.0f;
    std::unique_ptr<TagFilterOperator> filter;
};

} // namespace Brindell::Collections::Tags
