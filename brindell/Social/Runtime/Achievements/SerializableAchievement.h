// One achievement as the tooling exports it: its key, hidden flag, points and its name and description in
// each locale. Texts are written as JSON strings (every quote, backslash and control character escaped);
// names are padded to two characters with no-break spaces and descriptions cut to 200 characters, as the
// stores require.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brindell::Social
{

class SerializableAchievement
{
  public:
    static constexpr std::size_t NAME_MINIMUM_LENGTH = 2;
    static constexpr std::size_t DESCRIPTION_MAXIMUM_LENGTH = 200;

    std::string key;
    bool hidden = false;
    std::optional<int> points;
    // Locale code to text, in the order the locales were added.
    std::vector<std::pair<std::string, std::string>> name;
    std::vector<std::pair<std::string, std::string>> description;

    void AddLocalizedData(const std::string& _locale, const std::string& _name, const std::string& _description);
    // The record over several lines, each indented by 2 × _indent spaces; no line feed after its last brace.
    std::string ToJson(int _indent) const;

    // The text padded with U+00A0 to _length characters (code points); a text that long already is kept.
    static std::string PadRight(const std::string& _text, std::size_t _length);
    // The first _length characters (code points) of the text, never cutting one in half.
    static std::string Cut(const std::string& _text, std::size_t _length);
};

} // namespace Brindell::Social
