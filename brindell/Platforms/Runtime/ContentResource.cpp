// Resource paths never leave the content folder: ".." and absolute paths are refused.
#include "brindell/Platforms/Runtime/ContentResource.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Brindell::Platforms
{

// Turns a resource path into a file under the content root and loads its text. ReadText relies on
// Locate to vet and resolve the path, and both report failure as an empty optional. The root is
// looked up on each call, so a changed environment variable applies to the next one.
std::filesystem::path ContentResource::ContentRoot()
{
    if (const char* root = std::getenv("ZT_CONTENT_DIR"); root != nullptr && *root != '\0')
        return root;
    return ZT_DEFAULT_CONTENT_DIR;
}

std::optional<std::filesystem::path> ContentResource::Locate(std::string_view _resourcePath)
{
    const std::filesystem::path relative(_resourcePath);
    if (relative.empty() || relative.is_absolute())
        return std::nullopt;
    // Whole components are compared, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : relative)
    {
        if (part == "..")
            return std::nullopt;
    }
    const std::filesystem::path root = ContentRoot();
    std::error_code error;
    // The suffix is appended, not substituted: "pack.v2" is tried as is, then as "pack.v2.json".
    for (const std::filesystem::path& candidate : {root / relative, root / (relative.string() + ".json")})
    {
        // The error_code overload turns a failed lookup into a non-match instead of an exception.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ContentResource::ReadText(std::string_view _resourcePath)
{
    const std::optional<std::filesystem::path> path = Locate(_resourcePath);
    if (!path)
        return std::nullopt;
    std::ifstream stream(*path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    // An empty file yields an empty string, distinct from the nullopt of a missing one.
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace Brindell::Platforms
