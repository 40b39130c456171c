// The base of the databases of content that has game ids and variants.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::Definitions
{

template <class T> class ZT2GenericDatabase : public Collections::Definitions::GenericDatabase<T>
{
  public:
    // Whether a definition carries the tag "gameId" with that value and, when a variant is named (not
    // blank), that variant's tag too. Content without a "gameId" tag is not found by its id.
    bool GameIdExists(std::string_view _gameId, std::optional<std::string_view> _variant = std::nullopt) const
    {
        std::string filter = "gameId=" + std::string(_gameId);
        const bool hasVariant =
            _variant &&
            std::any_of(_variant->begin(), _variant->end(),
                        [](char _c) { return std::isspace(static_cast<unsigned char>(_c)) == 0; });
        if (hasVariant)
            filter = ZT2GenericDefinition::PrepareFilterWithVariant(filter, *_variant);
        const auto parsed = Collections::Tags::TagFilterParser::Parse(filter);
        if (!parsed)
            return false;
        for (const auto& [id, definition] : *this)
        {
            if (definition != nullptr && parsed->IsMatching(definition))
                return true;
        }
        return false;
    }
};

} // namespace Brindell::Zintar2::Definitions
