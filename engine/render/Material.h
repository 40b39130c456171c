// A shader and its named values. The built-in shaders read "_BaseColor", "_Color", "_MainTex",
// "_EmissionColor", "_RainbowFactor" and "_Progress"; any other name is kept for game code.
#pragma once

#include "engine/render/MaterialPropertyBlock.h"

#include <string>

namespace Engine
{

enum class ShaderKind
{
    Lit,   // diffuse light from the directional light plus ambient and emission
    Unlit, // colour and texture as they are
};

class Material : public MaterialPropertyBlock
{
  public:
    explicit Material(ShaderKind _shader = ShaderKind::Lit, std::string _name = "Material");

    ShaderKind Shader() const { return m_shader; }
    const std::string& Name() const { return m_name; }
    bool transparent = false;
    bool doubleSided = false;

    // The value as the object sees it: its block's value when the block has the name, else the material's.
    float ResolveFloat(const MaterialPropertyBlock* _block, const std::string& _name, float _fallback) const;
    glm::vec4 ResolveVector(const MaterialPropertyBlock* _block, const std::string& _name,
                            const glm::vec4& _fallback) const;
    std::shared_ptr<Texture> ResolveTexture(const MaterialPropertyBlock* _block,
                                            const std::string& _name) const;

  private:
    ShaderKind m_shader;
    std::string m_name;
};

} // namespace Engine
