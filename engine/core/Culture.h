// Cultures and the Unicode text services that depend on them (case mapping, normalisation,
// culture-aware comparison and search), on ICU. Texts are UTF-8; positions the game reports
// in UTF-16 code units are converted where an operation says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class Culture
{
  public:
    // The culture that culture-sensitive operations use when none is named ("en-US", "tr-TR").
    // Starts as the invariant culture so that runs do not depend on the machine's locale.
    static const std::string& Current();
    static void SetCurrent(std::string_view _name);
    static constexpr std::string_view INVARIANT = "";

    static std::string ToLower(std::string_view _text, std::string_view _culture);
    static std::string ToUpper(std::string_view _text, std::string_view _culture);

    // Ordinal comparison after simple case folding, the way identifiers are compared.
    static bool EqualsOrdinalIgnoreCase(std::string_view _a, std::string_view _b);

    // Culture-aware ordering: negative, zero or positive.
    static int Compare(std::string_view _a, std::string_view _b, std::string_view _culture);

    // Culture-aware, case-sensitive search of _value in _text from the UTF-16 index _startIndex;
    // the UTF-16 index of the match, or nothing.
    static std::optional<int> IndexOf(std::string_view _text, std::string_view _value, int _startIndex,
                                      std::string_view _culture);

    // Canonical decomposition and composition (forms D and C).
    static std::string NormalizeD(std::string_view _text);
    static std::string NormalizeC(std::string_view _text);

    // Drops non-spacing marks (general category Mn).
    static std::string RemoveNonSpacingMarks(std::string_view _text);

    // Removes Unicode white space at both ends.
    static std::string Trim(std::string_view _text);

    // A calendar date in the culture's short form ("3/4/25" in en-US, "04/03/2025" in fr-FR); the
    // invariant culture writes "03/04/2025" (month, day, year).
    static std::string FormatShortDate(int _year, int _month, int _day, std::string_view _culture);

    // Length of a UTF-8 text in UTF-16 code units.
    static int Utf16Length(std::string_view _text);
};

} // namespace Engine
