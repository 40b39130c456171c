// Values every shader sees, set by name for the whole frame ("_offset" of a blur step, "_blurTexture"
// that blurred backdrops draw). A material's own value of a name wins over the global one.
#pragma once

#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <string>

namespace Engine
{

class ShaderGlobals
{
  public:
    ShaderGlobals() = delete;

    static void SetFloat(const std::string& _name, float _value) { Values().SetFloat(_name, _value); }
    static float GetFloat(const std::string& _name, float _fallback = 0.0f)
    {
        return Values().GetFloat(_name, _fallback);
    }
    static void SetTexture(const std::string& _name, std::shared_ptr<Texture> _texture)
    {
        Values().SetTexture(_name, std::move(_texture));
    }
    // Null when nothing was bound under that name.
    static std::shared_ptr<Texture> GetTexture(const std::string& _name)
    {
        return Values().GetTexture(_name);
    }
    static void Clear() { Values().Clear(); }

    // Every value set so far, by name.
    static MaterialPropertyBlock& Values()
    {
        static MaterialPropertyBlock values;
        return values;
    }
};

} // namespace Engine
