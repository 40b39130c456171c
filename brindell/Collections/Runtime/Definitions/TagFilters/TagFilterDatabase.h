// The database of named filters, kept under "_tag_filters_database".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDefinition.h"

namespace Brindell::Collections::Definitions
{

class TagFilterDatabase : public GenericDatabase<TagFilterDefinition>
{
};

// Marks a field that holds a filter text for definitions of one database type; authoring tools only.
struct TagFilterAttribute
{
    std::string databaseType;
    const std::string& DatabaseType() const { return databaseType; }
};

} // namespace Brindell::Collections::Definitions
