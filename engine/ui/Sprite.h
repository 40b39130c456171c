// A picture for the canvas: a texture and the part of it the picture covers.
#pragma once

#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace Engine::UI
{

struct Sprite
{
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};

    // Width over height of the covered part, in texture pixels; 1 without a texture.
    float Aspect() const
    {
        if (texture == nullptr || texture->Height() <= 0)
            return 1.0f;
        const glm::vec2 span = (uvMax - uvMin) * glm::vec2(texture->Width(), texture->Height());
        return span.y > 0.0f ? span.x / span.y : 1.0f;
    }
};

} // namespace Engine::UI
