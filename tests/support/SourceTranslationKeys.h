// The translation keys the game's sources write out whole: every string literal, outside comments,
// that has the shape of a key ("victory.rooms.label": dotted words of letters and digits, the first
// starting with a lower-case letter) and is not a piece of one (joined to something else with +), a
// file name or the name of a stored preference (a PREFNAME_ constant). Keys the code builds from parts are
// listed by the code itself (GameTranslationKeys).
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ZtTest
{

class SourceTranslationKeys
{
  public:
    // The keys written in one source text.
    static std::set<std::string> InText(std::string_view _source);
    // The keys written in every .h and .cpp file below the folders.
    static std::set<std::string> InFolders(const std::vector<std::filesystem::path>& _folders);
};

} // namespace ZtTest
