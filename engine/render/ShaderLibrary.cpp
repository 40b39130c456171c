/*
 * Turns a shader name into the text of its two stages, read from the shaders folder of the content
 * directory. Load checks the name, then reads the fragment stage, then the vertex stage, stopping
 * at the first failure with the reason in _problem. Nothing is cached: a second Load reads the
 * files again.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine
{
namespace
{
std::filesystem::path Folder()
{
    return Resources::ContentDirectory() / "shaders";
}

bool ReadStage(const std::filesystem::path& _path, std::string& _text, std::string& _problem)
{
    std::ifstream file(_path);
    if (!file)
    {
        _problem = _path.filename().string() + " is missing";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    _text = text.str();
    // With position 0, rfind matches only at the very start, so even a blank line before the
    // directive is refused.
    if (_text.rfind("#version 330 core", 0) != 0)
    {
        _problem = _path.filename().string() + " does not start with #version 330 core";
        return false;
    }
    return true;
}
} // namespace

std::optional<ShaderSource> ShaderLibrary::Load(std::string_view _name, std::string_view _defaultVertex,
                                                std::string& _problem)
{
    const std::string name(_name);
    // A separator or a dot name could lead the path out of the shaders folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    {
        _problem = "\"" + name + "\" is not a shader name";
        return std::nullopt;
    }
    ShaderSource source;
    if (!ReadStage(Folder() / (name + ".frag"), source.fragment, _problem))
        return std::nullopt;
    std::filesystem::path vertex = Folder() / (name + ".vert");
    // Only an absent file falls back; a NAME.vert with a bad first line fails the load.
    if (!std::filesystem::exists(vertex))
        vertex = Folder() / (std::string(_defaultVertex) + ".vert");
    if (!ReadStage(vertex, source.vertex, _problem))
        return std::nullopt;
    return source;
}

std::vector<std::string> ShaderLibrary::Names()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error))
        if (entry.path().extension() == ".frag")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Engine
