// Feeds arbitrary bytes to the shader reader as a fragment stage and, after a NUL byte, a vertex stage of
// a shader of the content, then reads the switches of the fragment's preprocessor lines ("ZERO_Name",
// "ONE_Name"), which must be at most eight named values.
#include "engine/assets/Resources.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path shaders = []
    {
        const std::filesystem::path content = FuzzScratchFolder("ShaderTextFuzz");
        std::filesystem::create_directories(content / "shaders");
        std::ofstream(content / "shaders" / "Mesh.vert") << "#version 330 core\nvoid main() {}\n";
        Engine::Resources::SetContentDirectory(content);
        return content / "shaders";
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(_data), _size);
    const std::size_t split = bytes.find('\0');
    const std::string_view fragment = bytes.substr(0, split);
    std::ofstream(shaders / "Fuzz.frag", std::ios::binary | std::ios::trunc)
        .write(fragment.data(), static_cast<std::streamsize>(fragment.size()));
    std::error_code ignored;
    std::filesystem::remove(shaders / "Fuzz.vert", ignored);
    if (split != std::string_view::npos)
    {
        const std::string_view vertex = bytes.substr(split + 1);
        std::ofstream(shaders / "Fuzz.vert", std::ios::binary | std::ios::trunc)
            .write(vertex.data(), static_cast<std::streamsize>(vertex.size()));
    }
    std::string problem;
    const auto source = Engine::ShaderLibrary::Load("Fuzz", Engine::ShaderLibrary::MESH_VERTEX, problem);
    if (!source && problem.empty())
        std::abort();
    const auto names = Engine::GlRenderer::SwitchNames(fragment);
    if (names.size() > 8)
        std::abort();
    for (const std::string& name : names)
        if (!(name.starts_with("ZERO_") && name.size() > 5) && !(name.starts_with("ONE_") && name.size() > 4))
            std::abort();
    return 0;
}
