#include "engine/animation/Animator.h"

namespace Engine
{

float Animator::GetFloat(const std::string& _name) const
{
    const auto found = m_floats.find(_name);
    return found != m_floats.end() ? found->second : 0.0f;
}

bool Animator::GetBool(const std::string& _name) const
{
    const auto found = m_bools.find(_name);
    return found != m_bools.end() && found->second;
}

} // namespace Engine
