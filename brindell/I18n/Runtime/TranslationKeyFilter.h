// A set of regular expressions over translation keys; fonts use them to decide which texts they
// must cover.
#pragma once

#include "engine/assets/AssetFields.h"

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Internationalization
{

struct RegularExpressionDataHolder
{
    std::string expression;
    bool caseSensitive = false;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("expression", expression);
        _fields.Field("caseSensitive", caseSensitive);
    }
};

class TranslationKeyFilter
{
  public:
    bool exclude = false;
    std::vector<RegularExpressionDataHolder> regularExpressions;

    // Compiles the expressions; an invalid one is skipped (logged), or reported through _error with
    // a false result when _strict is set.
    bool UpdateMatchingExpressions(bool _strict = false, std::string* _error = nullptr);
    // True when an expression matches the key anywhere; _includes is then the opposite of exclude.
    bool MatchesKey(std::string_view _key, bool& _includes) const;

    void Transfer(Engine::AssetFields& _fields);

  private:
    std::vector<std::regex> computedRegularExpressions;
};

} // namespace Brindell::Internationalization
