// A sprite named in authored data and read only when asked for: the sprite library reads the picture
// the first time anyone loads it.
#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

#include <string>

namespace Engine::UI
{

struct AssetReferenceSprite
{
    std::string spriteName;

    // Whether it names a sprite at all (the picture may still be missing).
    bool RuntimeKeyIsValid() const { return !spriteName.empty(); }
    // The sprite, or the library's placeholder (logged) when the picture cannot be read.
    const Sprite& LoadAsset() const { return SpriteLibrary::Get(spriteName); }

    bool operator==(const AssetReferenceSprite&) const = default;
};

} // namespace Engine::UI
