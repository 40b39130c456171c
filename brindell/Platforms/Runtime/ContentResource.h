// Reads an authored resource's text by its resource path ("LanguagePacks/FR-Main_TranslationPack")
// from the content folder: ZT_CONTENT_DIR when set, else the tree's content/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Platforms
{

class ContentResource
{
  public:
    static std::filesystem::path ContentRoot();
    // The file of a resource path: the path itself when it exists, else with ".json" appended.
    static std::optional<std::filesystem::path> Locate(std::string_view _resourcePath);
    static std::optional<std::string> ReadText(std::string_view _resourcePath);
};

} // namespace Brindell::Platforms
