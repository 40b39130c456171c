// Named shader values ("_BaseColor", "_Progress", "_MainTex" ...): what a material holds, and what
// one object may override without copying the material it shares with others.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Engine
{

using MaterialValue = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

class MaterialPropertyBlock
{
  public:
    void SetFloat(const std::string& _name, float _value)
    {
        m_values[_name] = _value;
        m_coverageKnown = false;
    }
    void SetColor(const std::string& _name, const Color& _value)
    {
        m_values[_name] = glm::vec4(_value.r, _value.g, _value.b, _value.a);
        m_coverageKnown = false;
    }
    void SetVector(const std::string& _name, const glm::vec4& _value)
    {
        m_values[_name] = _value;
        m_coverageKnown = false;
    }
    void SetTexture(const std::string& _name, std::shared_ptr<Texture> _texture)
    {
        m_values[_name] = std::move(_texture);
        m_coverageKnown = false;
    }

    bool HasProperty(const std::string& _name) const { return m_values.contains(_name); }
    // The stored value, or _fallback when the name is absent or holds another kind.
    float GetFloat(const std::string& _name, float _fallback = 0.0f) const;
    Color GetColor(const std::string& _name, const Color& _fallback = Color::White()) const;
    glm::vec4 GetVector(const std::string& _name, const glm::vec4& _fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<Texture> GetTexture(const std::string& _name) const;

    void Clear()
    {
        m_values.clear();
        m_coverageKnown = false;
    }
    bool IsEmpty() const { return m_values.empty(); }
    const std::map<std::string, MaterialValue>& Values() const { return m_values; }

    // The alphas every shader multiplies its coverage by: "_BaseColor"'s and "_Color"'s (vectors) and
    // "_Alpha" (a number), in that order; a bit of held per name these values hold, and its alpha, 1 for a
    // value of another kind. Worked out once until a value changes.
    struct CoverageTerms
    {
        unsigned held = 0;
        float alpha[3] = {1.0f, 1.0f, 1.0f};
    };
    const CoverageTerms& Coverage() const;

  private:
    std::map<std::string, MaterialValue> m_values;
    mutable CoverageTerms m_coverage;
    mutable bool m_coverageKnown = false;
};

} // namespace Engine
