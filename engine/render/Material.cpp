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
    SetColor("_BaseColor", Color::White());
    SetColor("_Color", Color::White());
    SetColor("_EmissionColor", Color::Black());
    SetFloat("_RainbowFactor", 0.0f);
    SetFloat("_Progress", 1.0f);
    SetFloat("_Alpha", 1.0f);
}

float Material::ResolveFloat(const MaterialPropertyBlock* _block, const std::string& _name,
                             float _fallback) const
{
    if (_block != nullptr && _block->HasProperty(_name))
        return _block->GetFloat(_name, _fallback);
    return GetFloat(_name, _fallback);
}

glm::vec4 Material::ResolveVector(const MaterialPropertyBlock* _block, const std::string& _name,
                                  const glm::vec4& _fallback) const
{
    if (_block != nullptr && _block->HasProperty(_name))
        return _block->GetVector(_name, _fallback);
    return GetVector(_name, _fallback);
}

std::shared_ptr<Texture> Material::ResolveTexture(const MaterialPropertyBlock* _block,
                                                  const std::string& _name) const
{
    if (_block != nullptr && _block->HasProperty(_name))
        return _block->GetTexture(_name);
    return GetTexture(_name);
}

} // namespace Engine
