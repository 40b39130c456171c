// A model read from a file: named parts, each a mesh, and the points its parts turn about.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

struct Model
{
    struct Part
    {
        std::string name;
        std::shared_ptr<const Mesh> mesh;
        // Where the part turns (a limb's joint), in the model's frame; the origin unless the file says.
        glm::vec3 pivot{0.0f};
    };

    std::string name;
    std::vector<Part> parts;

    // The part of that name, or null.
    const Part* Find(const std::string& _name) const
    {
        for (const Part& part : parts)
            if (part.name == _name)
                return &part;
        return nullptr;
    }
};

} // namespace Engine
