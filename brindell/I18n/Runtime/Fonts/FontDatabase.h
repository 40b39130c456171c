// The database "_fonts_database", with the key filters every font applies before its own.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "brindell/I18n/Runtime/Fonts/FontDefinition.h"

#include <span>
#include <vector>

namespace Brindell::Internationalization
{

// Adds one list of key filters to the generic database of fonts: Transfer handles it after the
// base fields, and OnAfterDeserialize then updates each filter's matching expressions.
class FontDatabase : public Collections::Definitions::GenericDatabase<FontDefinition>
{
  public:
    // The span views the database's own vector, so it dangles once that vector reallocates or the
    // database goes.
    std::span<const TranslationKeyFilter> GlobalTranslationKeyFilters() const
    {
        return globalTranslationKeyFilters;
    }

    void Transfer(Engine::AssetFields& _fields)
    {
        GenericDatabase<FontDefinition>::Transfer(_fields);
        _fields.Field("globalTranslationKeyFilters", globalTranslationKeyFilters);
    }
    void OnAfterDeserialize() override
    {
        GenericDatabase<FontDefinition>::OnAfterDeserialize();
        // Iterates by reference, since updating copies would leave the stored filters as they
        // were.
        for (TranslationKeyFilter& filter : globalTranslationKeyFilters)
            filter.UpdateMatchingExpressions();
    }

    std::vector<TranslationKeyFilter> globalTranslationKeyFilters;
};

} // namespace Brindell::Internationalization
