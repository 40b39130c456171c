// A shader and its named values. The built-in shaders read "_BaseColor", "_Color", "_MainTex",
// "_EmissionColor", "_RainbowFactor", "_Progress" and "_Alpha"; a material may instead name a shader of the
// content (content/shaders/NAME.vert and NAME.frag), whose uniforms starting with "_" take the values of
// the same names. Any other name is kept for game code. A transparent material whose "_BaseColor" alpha,
// "_Color" alpha and "_Alpha" multiply to 0 draws nothing, and the scene renderer leaves it out.
#pragma once

#include "engine/render/MaterialPropertyBlock.h"

#include <string>

namespace Engine
{

enum class ShaderKind
{
    Lit,    // diffuse light from the directional light plus ambient and emission
    Unlit,  // colour and texture as they are
    Custom, // the content's shader named by shaderName
};

// How a transparent material's colour mixes with what is behind it.
enum class BlendMode
{
    Alpha,    // covers by its alpha
    Additive, // adds its colour, scaled by its alpha: glows
};

class Material : public MaterialPropertyBlock
{
  public:
    explicit Material(ShaderKind _shader = ShaderKind::Lit, std::string _name = "Material");
    // A material drawn by the content's shader of that name.
    Material(std::string _shaderName, std::string _name);

    ShaderKind Shader() const { return m_shader; }
    // The content shader's name; empty for the built-in ones.
    const std::string& ShaderName() const { return m_shaderName; }
    const std::string& Name() const { return m_name; }
    bool transparent = false;
    bool doubleSided = false;
    BlendMode blend = BlendMode::Alpha;
    // Transparent materials leave the depth alone unless told otherwise.
    bool depthTest = true;
    // Later draws come first among transparent ones at the same distance.
    int renderQueue = 0;

    // The value as the object sees it: its block's value when the block has the name, else the material's.
    float ResolveFloat(const MaterialPropertyBlock* _block, const std::string& _name, float _fallback) const;
    glm::vec4 ResolveVector(const MaterialPropertyBlock* _block, const std::string& _name,
                            const glm::vec4& _fallback) const;
    std::shared_ptr<Texture> ResolveTexture(const MaterialPropertyBlock* _block,
                                            const std::string& _name) const;

  private:
    void SetDefaults();

    ShaderKind m_shader;
    std::string m_shaderName;
    std::string m_name;
};

} // namespace Engine
