// Where fonts are looked for: a list of folders with Debian's Noto folders as the default,
// replaced by ZT_FONT_DIRS (folders separated by ':') or by the game at start-up.
#pragma once

#include <string>
#include <vector>

namespace Engine
{

class FontSettings
{
  public:
    static const std::vector<std::string>& SearchFolders();
    static void SetSearchFolders(std::vector<std::string> _folders);
    // Back to the environment's or the built-in defaults.
    static void ResetSearchFolders();
    // The full path of a font file name in the first folder that has it; a path with a '/' is kept
    // as it is when the file exists. Empty when no folder has it.
    static std::string Resolve(const std::string& _fileName);
};

} // namespace Engine
