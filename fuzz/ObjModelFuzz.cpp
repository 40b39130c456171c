// Feeds arbitrary bytes to the model reader as an OBJ file, and checks that a model it accepts has parts
// whose triangles name only the vertices they hold.
#include "engine/render/Model.h"
#include "engine/render/ModelLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    const std::string text(reinterpret_cast<const char*>(_data), _size);
    Engine::Model model;
    std::string problem;
    if (!Engine::ModelLibrary::Parse(text, "fuzz", model, problem))
    {
        if (problem.empty())
            std::abort();
        return 0;
    }
    for (const Engine::Model::Part& part : model.parts)
    {
        if (part.mesh == nullptr)
            std::abort();
        for (const auto index : part.mesh->Indices())
            if (index >= part.mesh->Vertices().size())
                std::abort();
    }
    return 0;
}
