// Text helpers over the culture services and ICU's regular expressions.
#include "brindell/Collections/Runtime/Extensions/StringExtensions.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace Brindell::Collections
{
namespace
{
// Converts UTF-8 text to ICU's UTF-16 strings for regular expressions and code-unit work, and back
// to UTF-8 for the results. Stripping markup and placeholders both go through RemoveMatches with
// one of the fixed patterns, while sorting keys, accents and counting rely on the culture
// services. The rich-text check combines stripping with counting. Patterns that fail to compile
// lead to a plain result instead of an error.
icu::UnicodeString ToUnicode(std::string_view _text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(_text.data(), static_cast<int32_t>(_text.size())));
}

std::string ToUtf8(const icu::UnicodeString& _text)
{
    std::string out;
    _text.toUTF8String(out);
    return out;
}

// At least one character is needed between the brackets, so "<>" is not matched.
const std::string_view RICH_TEXT_TAG = "<([^>]+)>";
const std::string_view LINE_BREAK_TAG = "<br\\s*/?>";
// Matches "{{name}}" but not "{{}}"; a closing brace cannot be part of the name.
const std::string_view I18N_VARIABLE = "\\{\\{[^}]+\\}\\}";
} // namespace

std::string StringExtensions::ExStandardize(std::string_view _textToStandardize)
{
    return Engine::Culture::Trim(Engine::Culture::ToLower(_textToStandardize, Engine::Culture::Current()));
}

std::string StringExtensions::ExReplaceAll(std::string_view _text, std::string_view _replacementChar)
{
    const icu::UnicodeString text = ToUnicode(_text);
    const icu::UnicodeString replacement = ToUnicode(_replacementChar);
    icu::UnicodeString out;
    // Code unit by code unit, as the game counts characters.
    for (int32_t i = 0; i < text.length(); ++i)
    {
        // "a b" with "**" becomes "** **". A character stored as a surrogate pair is two units and
        // so yields the replacement twice.
        if (text.charAt(i) == u' ')
            out.append(u' ');
        else
            out.append(replacement);
    }
    return ToUtf8(out);
}

bool StringExtensions::ExMatches(std::string_view _value, std::string_view _regex, std::uint32_t _options)
{
    std::uint32_t flags = 0;
    // Each option is translated to ICU's own flag; bits without a translation here have no effect.
    if (_options & IgnoreCase)
        flags |= UREGEX_CASE_INSENSITIVE;
    if (_options & Multiline)
        flags |= UREGEX_MULTILINE;
    if (_options & Singleline)
        flags |= UREGEX_DOTALL;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher keeps a reference to its input, so the input must outlive it.
    const icu::UnicodeString input = ToUnicode(_value);
    icu::RegexMatcher matcher(ToUnicode(_regex), input, flags, status);
    if (U_FAILURE(status))
        return false;
    // Searches for a match anywhere in the text; a pattern that must cover the whole text needs
    // its own anchors.
    const bool found = matcher.find(status);
    return U_SUCCESS(status) && found;
}

std::string StringExtensions::ExRemoveDiacritics(std::string_view _text)
{
    // Decomposing splits an accented letter into base letter and mark, so the mark can be dropped
    // alone; the last step recomposes what remains.
    return Engine::Culture::NormalizeC(
        Engine::Culture::RemoveNonSpacingMarks(Engine::Culture::NormalizeD(_text)));
}

std::string StringExtensions::ExGetFirstLine(std::string_view _str)
{
    // Only the line feed ends the line, so a carriage return before it stays in the result.
    const std::size_t lineFeed = _str.find('\n');
    return std::string(lineFeed == std::string_view::npos ? _str : _str.substr(0, lineFeed));
}

int StringExtensions::ExCountAllIterationsOf(std::string_view _str, std::optional<std::string_view> _value)
{
    // An empty value would not move the start forward in the loop below.
    if (!_value || _value->empty())
        return 0;
    const std::string& culture = Engine::Culture::Current();
    const int valueLength = Engine::Culture::Utf16Length(*_value);
    int count = 0;
    int start = 0;
    while (const auto found = Engine::Culture::IndexOf(_str, *_value, start, culture))
    {
        ++count;
        // Skips the whole match, so "aa" is counted once in "aaa".
        start = *found + valueLength;
    }
    return count;
}

std::string StringExtensions::RemoveMatches(std::string_view _text, std::string_view _pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    // The matcher keeps a reference to its input, so the input must outlive it.
    const icu::UnicodeString input = ToUnicode(_text);
    icu::RegexMatcher matcher(ToUnicode(_pattern), input, 0, status);
    // A pattern that does not compile leaves the text unchanged.
    if (U_FAILURE(status))
        return std::string(_text);
    const icu::UnicodeString out = matcher.replaceAll(icu::UnicodeString(), status);
    return U_FAILURE(status) ? std::string(_text) : ToUtf8(out);
}

std::string StringExtensions::ExStripRichTextTags(std::string_view _text)
{
    return RemoveMatches(_text, RICH_TEXT_TAG);
}

std::string StringExtensions::ExStripI18nReplacementVariables(std::string_view _text)
{
    return RemoveMatches(_text, I18N_VARIABLE);
}

bool StringExtensions::ExIsValidRichText(std::string_view _text)
{
    const std::string stripped = ExStripRichTextTags(_text);
    const std::string withoutBreaks = RemoveMatches(_text, LINE_BREAK_TAG);
    const int opening = ExCountAllIterationsOf(withoutBreaks, "<");
    const int sprites = ExCountAllIterationsOf(withoutBreaks, "<sprite");
    const int closing = ExCountAllIterationsOf(withoutBreaks, "</");
    // "<" also counts closing tags, so a pair contributes two: "<b>x</b>" gives 2 - 0 == 2 * 1.
    // Sprites have no closing tag and are subtracted, and line breaks were removed beforehand. Tag
    // names and nesting are not compared. A bracket left after stripping, as in "a < b", makes the
    // text invalid.
    return opening - sprites == 2 * closing && stripped.find('>') == std::string::npos &&
           stripped.find('<') == std::string::npos;
}

} // namespace Brindell::Collections
