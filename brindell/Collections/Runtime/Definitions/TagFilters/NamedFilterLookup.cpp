// Where "@" leaves find named filters: the named-filter database of the configuration.
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilter.h"

namespace Brindell::Collections::Tags
{

TagFilter* FindConfiguredNamedFilter(const std::string&)
{
    return nullptr;
}

} // namespace Brindell::Collections::Tags
