/*
 * Gives each material its starting values and resolves a name for one draw, looking in the
 * object's block first and then in the material itself. The typed readers share that look-up and
 * differ only in the type they accept. A missing name or a value of another type ends in the
 * caller's fallback, or in null for a texture.
 */
#include "engine/render/Material.h"

namespace Engine
{

Material::Material(ShaderKind _shader, std::string _name) : m_shader(_shader), m_name(std::move(_name))
{
    SetDefaults();
}

Material::Material(std::string _shaderName, std::string _name)
    : m_shader(ShaderKind::Custom), m_shaderName(std::move(_shaderName)), m_name(std::move(_name))
{
    SetDefaults();
}

void Material::SetDefaults()
{
    // These entries exist from construction on, so a caller's fallback for one of these names does
    // not apply while the entry keeps its type. No texture is set here, so "_MainTex" resolves to
    // null until one is given.
    SetColor("_BaseColor", Color::White());
    SetColor("_Color", Color::White());
    SetColor("_EmissionColor", Color::Black());
    SetFloat("_RainbowFactor", 0.0f);
    SetFloat("_Progress", 1.0f);
    SetFloat("_Alpha", 1.0f);
}

namespace
{
// The value of that name in one set of values, or null: one look-up, where asking first and reading then
// is two.
const MaterialValue* Find(const MaterialPropertyBlock& _values, const std::string& _name)
{
    if (_values.IsEmpty())
        return nullptr;
    const auto found = _values.Values().find(_name);
    return found != _values.Values().end() ? &found->second : nullptr;
}

// The block's value when it has the name, else the material's.
const MaterialValue* Resolve(const Material& _material, const MaterialPropertyBlock* _block,
                             const std::string& _name)
{
    // The choice is made by name alone, before the type is known. If the block holds "_Alpha" as a
    // vector, ResolveFloat returns the fallback even when the material has a float of that name.
    const MaterialValue* value = _block != nullptr ? Find(*_block, _name) : nullptr;
    // A material is itself a set of values, so the same search serves both.
    return value != nullptr ? value : Find(_material, _name);
}
} // namespace

float Material::ResolveFloat(const MaterialPropertyBlock* _block, const std::string& _name,
                             float _fallback) const
{
    const MaterialValue* value = Resolve(*this, _block, _name);
    const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
    return number != nullptr ? *number : _fallback;
}

glm::vec4 Material::ResolveVector(const MaterialPropertyBlock* _block, const std::string& _name,
                                  const glm::vec4& _fallback) const
{
    const MaterialValue* value = Resolve(*this, _block, _name);
    const glm::vec4* vector = value != nullptr ? std::get_if<glm::vec4>(value) : nullptr;
    return vector != nullptr ? *vector : _fallback;
}

std::shared_ptr<Texture> Material::ResolveTexture(const MaterialPropertyBlock* _block,
                                                  const std::string& _name) const
{
    const MaterialValue* value = Resolve(*this, _block, _name);
    const auto* texture = value != nullptr ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture != nullptr ? *texture : nullptr;
}

} // namespace Engine
