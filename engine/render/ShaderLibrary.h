// The content's shaders by name: content/shaders/NAME.frag, with NAME.vert or, without one, a shared vertex
// stage (Mesh.vert for meshes, FullScreen.vert for passes over the whole target). GLSL 3.30 core.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

struct ShaderSource
{
    std::string vertex;
    std::string fragment;
};

class ShaderLibrary
{
  public:
    ShaderLibrary() = delete;

    static constexpr std::string_view MESH_VERTEX = "Mesh";
    static constexpr std::string_view FULL_SCREEN_VERTEX = "FullScreen";

    // Both stages' text; none, with _problem set, when a file is missing or is not GLSL 3.30 core.
    static std::optional<ShaderSource> Load(std::string_view _name, std::string_view _defaultVertex,
                                            std::string& _problem);
    // Every shader the folder holds (its .frag files), sorted.
    static std::vector<std::string> Names();
};

} // namespace Engine
