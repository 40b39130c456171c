/*
 * Reads named values of mixed types from one map, treating a value of the wrong type like a
 * missing one. It also gathers the three alpha factors that decide whether something is visible,
 * and keeps them so that repeated queries need no further look-ups.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine
{

float MaterialPropertyBlock::GetFloat(const std::string& _name, float _fallback) const
{
    auto found = m_values.find(_name);
    if (found == m_values.end())
        return _fallback;
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : _fallback;
}

glm::vec4 MaterialPropertyBlock::GetVector(const std::string& _name, const glm::vec4& _fallback) const
{
    auto found = m_values.find(_name);
    if (found == m_values.end())
        return _fallback;
    const glm::vec4* value = std::get_if<glm::vec4>(&found->second);
    return value != nullptr ? *value : _fallback;
}

Color MaterialPropertyBlock::GetColor(const std::string& _name, const Color& _fallback) const
{
    const glm::vec4 value = GetVector(_name, glm::vec4(_fallback.r, _fallback.g, _fallback.b, _fallback.a));
    return Color{value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& _name) const
{
    auto found = m_values.find(_name);
    if (found == m_values.end())
        return nullptr;
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&found->second);
    return value != nullptr ? *value : nullptr;
}

const MaterialPropertyBlock::CoverageTerms& MaterialPropertyBlock::Coverage() const
{
    // The gathered terms stand until this flag is cleared, so code that changes m_values must
    // clear it or old factors are returned.
    if (m_coverageKnown)
        return m_coverage;
    static const std::string names[3] = {"_BaseColor", "_Color", "_Alpha"};
    m_coverage = {};
    for (int i = 0; i < 3; ++i)
    {
        const auto found = m_values.find(names[i]);
        if (found == m_values.end())
            continue;
        // Bit i records that the name is present, which tells an absent factor from one that is 1.
        // Holding "_BaseColor" and "_Alpha" but not "_Color" gives 1 + 4 = 5.
        m_coverage.held |= 1u << i;
        if (i < 2)
        {
            const glm::vec4* vector = std::get_if<glm::vec4>(&found->second);
            // A value of another type still counts as held, but with factor 1 it leaves a product
            // of the alphas unchanged.
            m_coverage.alpha[i] = vector != nullptr ? vector->a : 1.0f;
        }
        else
        {
            const float* number = std::get_if<float>(&found->second);
            m_coverage.alpha[i] = number != nullptr ? *number : 1.0f;
        }
    }
    m_coverageKnown = true;
    return m_coverage;
}

} // namespace Engine
