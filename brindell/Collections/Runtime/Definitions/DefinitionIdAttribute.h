// Marks a text field that holds definition ids of one database, for the authoring tools; the
// running game reads nothing from it.
#pragma once

#include <string>

namespace Brindell::Collections::Definitions
{

struct DefinitionIdAttribute
{
    explicit DefinitionIdAttribute(std::string _databaseKey, bool _allowEmptyValue = true)
        : databaseKey(std::move(_databaseKey)), allowEmptyValue(_allowEmptyValue)
    {
    }
    std::string databaseKey;
    bool allowEmptyValue = true;
    std::string filter;
};

// Marks a text field that holds a database id.
struct DatabaseIdAttribute
{
};

} // namespace Brindell::Collections::Definitions
