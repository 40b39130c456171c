/*
 * Looks up parameters by name, giving 0 or false for unknown ones without adding them, and
 * replaces the whole parameter set when the controller changes.
 */
#include "engine/animation/Animator.h"

namespace Engine
{

float Animator::GetFloat(const std::string& _name) const
{
    const auto found = m_floats.find(_name);
    return found != m_floats.end() ? found->second : 0.0f;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> _controller)
{
    m_controller = std::move(_controller);
    hasController = m_controller != nullptr;
    m_floats.clear();
    m_bools.clear();
    m_triggers.clear();
    // Counted even when the same controller is given again, since its parameters restart.
    ++m_changes;
    if (m_controller != nullptr)
    {
        // Copies, so later SetFloat and SetBool calls leave the shared controller unchanged.
        m_floats = m_controller->floats;
        m_bools = m_controller->bools;
    }
}

bool Animator::GetBool(const std::string& _name) const
{
    const auto found = m_bools.find(_name);
    return found != m_bools.end() && found->second;
}

} // namespace Engine
