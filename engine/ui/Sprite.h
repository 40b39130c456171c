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
    // Texture pixels for one pixel of the drawn size: 2 for an @2x picture.
    float pixelsPerUnit = 1.0f;
    // A sliced picture keeps these margins (left, bottom, right, top, in texture pixels) at their size
    // while its middle stretches; all zero for a plain picture.
    glm::vec4 border{0.0f};

    bool IsSliced() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
    // The size it was drawn for, in 1x pixels.
    glm::vec2 NativeSize() const
    {
        if (texture == nullptr)
            return glm::vec2(0.0f);
        return (uvMax - uvMin) * glm::vec2(texture->Width(), texture->Height()) / pixelsPerUnit;
    }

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
