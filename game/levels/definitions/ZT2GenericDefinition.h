// The base of the game's content that players' progress knows by a game id and that belongs to a content
// variant; links between such content are tag filters built from game ids with the variant appended.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"

#include <algorithm>
#include <vector>

#include <string>
#include <string_view>

namespace Brindell::Zintar2::Definitions
{

class ZT2GenericDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    static constexpr std::string_view GAME_ID_TAG = "gameId";

    // The value of the first "gameId" tag (empty when it has none); the definition id without that tag.
    virtual std::string GameId() const;
    // The value of the first "firebaseVariant" tag; "reference" without one.
    std::string Variant() const;
    std::string PrepareFilterWithVariant(std::string_view _filter) const
    {
        return PrepareFilterWithVariant(_filter, Variant());
    }
    // "firebaseVariant=" + the variant alone for a blank filter, else the filter + " && " + that clause.
    static std::string PrepareFilterWithVariant(std::string_view _filter, std::string_view _variant);
    // _other carries a variant tag and this definition has the very same tag.
    bool HasMatchingVariant(const ZT2GenericDefinition& _other) const;

  protected:
    // The definitions of a database that a filter accepts, in their own order (CompareTo), ties kept
    // in stored order: how a track lists its worlds, a world its levels, a collection its items.
    template <class T>
    static std::vector<T*> FillOrderedFromFilter(std::string_view _databaseId, const std::string& _filter)
    {
        std::vector<T*> definitions;
        Collections::Definitions::GameConfig::FillWithDefinitionsFromFilter<T>(_databaseId, definitions,
                                                                               _filter);
        std::stable_sort(definitions.begin(), definitions.end(),
                         [](const T* _a, const T* _b) { return _a->CompareTo(*_b) < 0; });
        return definitions;
    }
};

} // namespace Brindell::Zintar2::Definitions
