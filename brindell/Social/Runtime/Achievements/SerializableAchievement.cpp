/*
 * Builds the JSON text of one achievement by hand, which fixes the order and indentation of its
 * lines, and leaves only the quoting of strings to the JSON library. AddLocalizedData fills the
 * two locale tables, and ToJson adjusts copies of their texts, so the stored ones stay as given
 * and it can be called repeatedly. Lengths are counted in code points, not bytes, through
 * IsContinuation.
 */
#include "brindell/Social/Runtime/Achievements/SerializableAchievement.h"

#include <nlohmann/json.hpp>

namespace Brindell::Social
{
namespace
{
// A JSON string: quoted, with the escapes JSON requires. Text that is not valid UTF-8 has its broken
// bytes replaced, so the export always parses.
std::string Quoted(const std::string& _text)
{
    return nlohmann::json(_text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsContinuation(unsigned char _byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. For "é", stored as C3 A9, C3 gives C0 and
    // starts a character, while A9 gives 80 and continues it.
    return (_byte & 0xC0) == 0x80;
}

std::size_t CodePoints(const std::string& _text)
{
    std::size_t count = 0;
    for (const char byte : _text)
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    return count;
}

void AppendEntries(std::string& _out, const std::vector<std::pair<std::string, std::string>>& _entries,
                   const std::string& _padding)
{
    for (std::size_t index = 0; index < _entries.size(); ++index)
    {
        _out += _padding + "    " + Quoted(_entries[index].first) + ": " + Quoted(_entries[index].second);
        // JSON allows no comma after the last entry, so that one ends with a line feed alone.
        _out += index + 1 < _entries.size() ? ",\n" : "\n";
    }
}

void Set(std::vector<std::pair<std::string, std::string>>& _table, const std::string& _locale,
         const std::string& _text)
{
    // A locale added again has its text replaced in its old position, so no key appears twice in
    // the exported object.
    for (auto& [locale, text] : _table)
    {
        if (locale == _locale)
        {
            text = _text;
            return;
        }
    }
    _table.emplace_back(_locale, _text);
}
} // namespace

std::string SerializableAchievement::PadRight(const std::string& _text, std::size_t _length)
{
    std::string padded = _text;
    // These two bytes are one code point, so the count rises by one per round: "A" padded to 2
    // becomes three bytes.
    for (std::size_t count = CodePoints(_text); count < _length; ++count)
        padded += "\xC2\xA0";
    return padded;
}

std::string SerializableAchievement::Cut(const std::string& _text, std::size_t _length)
{
    std::size_t count = 0;
    for (std::size_t index = 0; index < _text.size(); ++index)
    {
        if (IsContinuation(static_cast<unsigned char>(_text[index])))
            continue;
        // Tested only at the start of a character, so the cut falls between characters. With "aéb"
        // and a length of 2, "b" at byte 3 finds the count at 2, and the first three bytes, "aé",
        // are returned.
        if (count == _length)
            return _text.substr(0, index);
        ++count;
    }
    return _text;
}

void SerializableAchievement::AddLocalizedData(const std::string& _locale, const std::string& _name,
                                               const std::string& _description)
{
    Set(name, _locale, _name);
    Set(description, _locale, _description);
}

std::string SerializableAchievement::ToJson(int _indent) const
{
    // A negative indent counts as 0; otherwise the cast would turn it into a huge length.
    const std::string padding(static_cast<std::size_t>(std::max(_indent, 0)) * 2, ' ');
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& [locale, text] : name)
        names.emplace_back(locale, PadRight(text, NAME_MINIMUM_LENGTH));
    std::vector<std::pair<std::string, std::string>> descriptions;
    for (const auto& [locale, text] : description)
        descriptions.emplace_back(locale, Cut(text, DESCRIPTION_MAXIMUM_LENGTH));

    std::string out = padding + "{\n";
    out += padding + "  \"key\": " + Quoted(key) + ",\n";
    if (hidden)
        out += padding + "  \"hidden\": true,\n";
    // Tests whether points are present, not their value, so 0 points are still written.
    if (points)
        out += padding + "  \"points\": " + std::to_string(*points) + ",\n";
    out += padding + "  \"name\": {\n";
    AppendEntries(out, names, padding);
    out += padding + "  },\n";
    // Written even without entries, as is the name object. It comes last, so its closing brace
    // takes no comma.
    out += padding + "  \"description\": {\n";
    AppendEntries(out, descriptions, padding);
    out += padding + "  }\n";
    out += padding + "}";
    return out;
}

} // namespace Brindell::Social
