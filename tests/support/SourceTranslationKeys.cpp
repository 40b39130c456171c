/*
 * Scans C++ source text by hand, character by character, and gathers the string literals that look
 * like translation keys. InFolders reads the files and passes their text to InText, which steps
 * over comments, character literals and raw strings before it considers an ordinary literal. A
 * literal is kept if it stands alone, passes IsKeyShaped and is not being assigned to a preference
 * or id constant. The scan keeps one index, and the branches that skip something must leave it
 * past what they skipped, or the same text would be read again.
 */
#include "tests/support/SourceTranslationKeys.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

namespace ZtTest
{
namespace
{
// Names that end in one of these are files, not keys.
const std::set<std::string> FILE_EXTENSIONS = {"bak", "bin", "csv", "json", "lock", "obj", "ogg", "png",
                                               "svg", "tmp", "tsv", "ttc",  "ttf",  "txt", "wav"};

bool IsKeyShaped(const std::string& _text)
{
    static const std::regex shape("[a-z][A-Za-z0-9]*(\\.[A-Za-z0-9$]+)+");
    if (!std::regex_match(_text, shape))
        return false;
    // The part after the last dot decides: "config.json" has the shape but is dropped for "json",
    // while "victory.rooms.label" stays because "label" is not in the list. The shape test has
    // already made sure that there is a dot.
    return FILE_EXTENSIONS.count(_text.substr(_text.rfind('.') + 1)) == 0;
}

// The next character that is not white space from _at on, or '\0'.
char NextSignificant(std::string_view _source, std::size_t _at)
{
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold for bytes of UTF-8 text.
    while (_at < _source.size() && std::isspace(static_cast<unsigned char>(_source[_at])) != 0)
        ++_at;
    return _at < _source.size() ? _source[_at] : '\0';
}

// Stored-preference names are constants named PREFNAME_...; some have a key's shape ("rating.version").
// So do the store ids of services, held by constants named ..._ID ("zintar2.developer.test").
bool NamesAPreferenceOrAnId(std::string_view _source, std::size_t _literalStart)
{
    // The closing $ ties the name to the literal: only white space and the equals sign may stand
    // between them. STORE_ID = and STORE_ID_BETA = both match.
    static const std::regex assignment("(PREFNAME_[A-Z0-9_]*|\\b[A-Z0-9_]*_ID(_[A-Z0-9]+)*)\\s*=\\s*$");
    // Only the 120 characters before the literal are searched, which bounds the regex work; near
    // the start of the text the window shrinks instead of wrapping below zero.
    const std::size_t from = _literalStart > 120 ? _literalStart - 120 : 0;
    const std::string before(_source.substr(from, _literalStart - from));
    return std::regex_search(before, assignment);
}

char PreviousSignificant(std::string_view _source, std::size_t _at)
{
    while (_at > 0 && std::isspace(static_cast<unsigned char>(_source[_at - 1])) != 0)
        --_at;
    return _at > 0 ? _source[_at - 1] : '\0';
}
} // namespace

std::set<std::string> SourceTranslationKeys::InText(std::string_view _source)
{
    std::set<std::string> keys;
    std::size_t i = 0;
    while (i < _source.size())
    {
        const char c = _source[i];
        const char next = i + 1 < _source.size() ? _source[i + 1] : '\0';
        if (c == '/' && next == '/')
        {
            // The index stays on the newline, which the next pass steps over as an ordinary
            // character.
            i = _source.find('\n', i);
            if (i == std::string_view::npos)
                break;
            continue;
        }
        if (c == '/' && next == '*')
        {
            const std::size_t end = _source.find("*/", i + 2);
            i = end == std::string_view::npos ? _source.size() : end + 2;
            continue;
        }
        if (c == '\'')
        {
            // A character literal: skip it whole, escapes included ('"' must not open a string).
            ++i;
            while (i < _source.size() && _source[i] != '\'')
                i += _source[i] == '\\' ? 2 : 1;
            // An unclosed literal or a trailing backslash can take the index beyond the end; the
            // loop condition and NextSignificant both accept that.
            ++i;
            continue;
        }
        if (c == 'R' && next == '"' &&
            (i == 0 || std::isalnum(static_cast<unsigned char>(_source[i - 1])) == 0))
        {
            // A raw string: R"delimiter( ... )delimiter".
            const std::size_t open = _source.find('(', i + 2);
            if (open == std::string_view::npos)
                break;
            // For R"x(a)x" the delimiter is x, so the search is for )x" and a lone quote or
            // bracket inside does not end the string.
            const std::string closing = ")" + std::string(_source.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = _source.find(closing, open);
            i = end == std::string_view::npos ? _source.size() : end + closing.size();
            continue;
        }
        if (c != '"')
        {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::string text;
        ++i;
        while (i < _source.size() && _source[i] != '"' && _source[i] != '\n')
        {
            if (_source[i] == '\\' && i + 1 < _source.size())
            {
                // The escape is consumed as a pair, so an escaped quote does not close the
                // literal.
                text += _source[i + 1];
                i += 2;
                continue;
            }
            text += _source[i++];
        }
        ++i;
        // A piece of a key joined to another piece is not a key of its own.
        const bool joined = NextSignificant(_source, i) == '+' || NextSignificant(_source, i) == '"' ||
                            PreviousSignificant(_source, start) == '+' ||
                            PreviousSignificant(_source, start) == '"';
        if (!joined && IsKeyShaped(text) && !NamesAPreferenceOrAnId(_source, start))
            keys.insert(text);
    }
    return keys;
}

std::set<std::string> SourceTranslationKeys::InFolders(const std::vector<std::filesystem::path>& _folders)
{
    std::set<std::string> keys;
    for (const std::filesystem::path& folder : _folders)
    {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        {
            const std::string extension = file.path().extension().string();
            if (!file.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            std::ifstream stream(file.path());
            const std::string text((std::istreambuf_iterator<char>(stream)),
                                   std::istreambuf_iterator<char>());
            // merge moves over only the keys not yet held, so a key used in several files appears
            // once.
            keys.merge(InText(text));
        }
    }
    return keys;
}

} // namespace ZtTest
