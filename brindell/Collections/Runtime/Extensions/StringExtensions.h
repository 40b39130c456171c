// Text helpers: comparison keys, diacritics, counting, rich-text markup and translation
// placeholders, and enumeration members by name. Texts are UTF-8; counts and lengths that the
// game reasons about are in UTF-16 code units, as the culture services measure them.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"
#include "engine/core/Culture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Collections
{

struct StringExtensions
{
    // Options of ExMatches, as the regular-expression engine numbers them.
    enum RegexOptions : std::uint32_t
    {
        None = 0,
        IgnoreCase = 2,
        Multiline = 8,
        Singleline = 32,
    };

    // Lower case under the current culture, then trimmed: the comparison key of alphabetical sorts.
    static std::string ExStandardize(std::string_view _textToStandardize);
    // Every character but the space becomes the whole replacement text.
    static std::string ExReplaceAll(std::string_view _text, std::string_view _replacementChar);
    static bool ExMatches(std::string_view _value, std::string_view _regex, std::uint32_t _options = None);
    static std::string ExRemoveDiacritics(std::string_view _text);
    static std::string ExGetFirstLine(std::string_view _str);
    // Non-overlapping, left to right, case-sensitive under the current culture; 0 for an absent value.
    static int ExCountAllIterationsOf(std::string_view _str, std::optional<std::string_view> _value);
    static bool ExIsValidRichText(std::string_view _text);
    static std::string ExStripRichTextTags(std::string_view _text);
    static std::string ExStripI18nReplacementVariables(std::string_view _text);

    // The member named by the text, ignoring case; nothing for an absent text or an unknown name.
    template <class T> static std::optional<T> ToEnum(std::optional<std::string_view> _value)
    {
        if (!_value)
            return std::nullopt;
        for (const auto& [value, name] : Productivity::EnumNameTable<T>::Entries())
        {
            if (Engine::Culture::EqualsOrdinalIgnoreCase(name, *_value))
                return value;
        }
        return std::nullopt;
    }

    // Removes every match of a pattern.
    static std::string RemoveMatches(std::string_view _text, std::string_view _pattern);
};

} // namespace Brindell::Collections
