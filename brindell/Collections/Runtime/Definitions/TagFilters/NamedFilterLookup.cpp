// Where "@" leaves and filter-id draws find named filters: the configuration's named-filter database.
#include "brindell/Collections/Runtime/Definitions/BuiltinDatabaseIds.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDefinition.h"

namespace Brindell::Collections
{

// Resolves a filter id to the parsed filter inside its definition, or null when the id has no
// definition. The Tags function forwards here, so both namespaces share one lookup. The definition
// keeps ownership of the returned filter.
Tags::TagFilter* Definitions::FindNamedTagFilter(const std::string& _tagFilterId)
{
    const auto* definition =
        GameConfig::GetDefinitionFromId<TagFilterDefinition>(BuiltinDatabaseIds::TAG_FILTERS, _tagFilterId);
    return definition == nullptr ? nullptr : definition->Filter();
}

Tags::TagFilter* Tags::FindConfiguredNamedFilter(const std::string& _filterId)
{
    return Definitions::FindNamedTagFilter(_filterId);
}

} // namespace Brindell::Collections
