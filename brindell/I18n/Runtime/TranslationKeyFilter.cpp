// Compiled again after each load, since the stored record holds only the expression texts.
#include "brindell/I18n/Runtime/TranslationKeyFilter.h"

#include "engine/core/Log.h"

namespace Brindell::Internationalization
{

bool TranslationKeyFilter::UpdateMatchingExpressions(bool _strict, std::string* _error)
{
    // Starting from an empty list keeps a repeated call from adding every expression twice.
    computedRegularExpressions.clear();
    for (const RegularExpressionDataHolder& holder : regularExpressions)
    {
        try
        {
            auto flags = std::regex::ECMAScript;
            if (!holder.caseSensitive)
                flags |= std::regex::icase;
            computedRegularExpressions.emplace_back(holder.expression, flags);
        }
        catch (const std::regex_error& _exception)
        {
            // A strict call stops at the first bad expression, and those compiled before it stay
            // in use. Otherwise the bad one is logged and skipped, and the call still returns
            // true.
            if (_strict)
            {
                if (_error != nullptr)
                    *_error = _exception.what();
                return false;
            }
            Engine::Log::Warning("TranslationKeyFilter.UpdateMatchingExpressions: \"" + holder.expression +
                                 "\" is not a regular expression and is skipped: " + _exception.what());
        }
    }
    return true;
}

// The result says whether an expression matched, _includes what that means for the key. The first
// match decides; with none, or with an empty list, _includes stays true and the result is false.
bool TranslationKeyFilter::MatchesKey(std::string_view _key, bool& _includes) const
{
    _includes = true;
    for (const std::regex& expression : computedRegularExpressions)
    {
        // A search accepts a match anywhere in the key: "menu" also matches "main_menu_title"
        // unless the expression is anchored with ^ and $.
        if (std::regex_search(_key.begin(), _key.end(), expression))
        {
            _includes = !exclude;
            return true;
        }
    }
    return false;
}

void TranslationKeyFilter::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("exclude", exclude);
    _fields.Field("regularExpressions", regularExpressions);
    if (_fields.IsReading())
        UpdateMatchingExpressions();
}

} // namespace Brindell::Internationalization
