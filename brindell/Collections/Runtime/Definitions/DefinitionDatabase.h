// The database of databases, keyed by database id, in the stored order.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"

#include <optional>

namespace Brindell::Collections::Definitions
{

class DefinitionDatabase : public GenericDatabase<GenericDatabase<>>
{
  public:
    GenericDatabase<>* GetDatabase(std::string_view _databaseKey) const { return (*this)[_databaseKey]; }
    // The database under the key when it is a T; null otherwise.
    template <class T> T* GetDatabase(std::string_view _databaseKey) const
    {
        return dynamic_cast<T*>((*this)[_databaseKey]);
    }
    // The key of the first database, in order, that is a T.
    template <class T> std::optional<std::string> FindFirstDatabaseKey() const
    {
        for (const auto& [key, database] : *this)
        {
            if (dynamic_cast<T*>(database) != nullptr)
                return key;
        }
        return std::nullopt;
    }
    // The Id of the first database, in order, that holds the definition id.
    std::optional<std::string> FindFirstDatabaseKey(std::string_view _definitionId) const
    {
        for (const auto& [key, database] : *this)
        {
            if (database != nullptr && database->IdExists(_definitionId))
                return database->Id();
        }
        return std::nullopt;
    }
    std::optional<std::string> FindFirstDatabaseKey(const GenericDefinition& _def) const
    {
        return FindFirstDatabaseKey(_def.Id());
    }
};

} // namespace Brindell::Collections::Definitions
