// The pictures a rich-text label may draw inline with "<sprite name=...>", by name.
#pragma once

#include "engine/ui/Sprite.h"

#include <map>
#include <string>

namespace Engine::UI
{

struct SpriteAsset
{
    std::string name;
    std::map<std::string, Sprite> sprites;

    const Sprite* Find(const std::string& _name) const
    {
        auto found = sprites.find(_name);
        return found != sprites.end() ? &found->second : nullptr;
    }
};

} // namespace Engine::UI
