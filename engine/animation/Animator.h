// An animation controller reduced to what models need here: named float, bool and trigger parameters
// and a playback speed, read by whatever animates the model. It counts as initialised once it has a
// controller and its object woke.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/ClonableComponent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine
{

class Animator : public ClonableComponent<Animator>
{
  public:
    float speed = 1.0f;
    // Whether a controller was given (an authored model always has one).
    bool hasController = true;

    bool IsInitialized() const { return hasController && m_awake; }

    const std::shared_ptr<const AnimatorController>& GetController() const { return m_controller; }
    // Starts again from the controller's parameter values (triggers cleared); none leaves the animator
    // without a controller.
    void SetController(std::shared_ptr<const AnimatorController> _controller);

    void SetFloat(const std::string& _name, float _value)
    {
        m_floats[_name] = _value;
        ++m_changes;
    }
    float GetFloat(const std::string& _name) const;
    void SetBool(const std::string& _name, bool _value)
    {
        m_bools[_name] = _value;
        ++m_changes;
    }
    bool GetBool(const std::string& _name) const;
    void SetTrigger(const std::string& _name)
    {
        m_triggers.insert(_name);
        ++m_changes;
    }
    void ResetTrigger(const std::string& _name)
    {
        m_triggers.erase(_name);
        ++m_changes;
    }
    // Whether the trigger was set, clearing it: what a state machine does when it takes a transition.
    bool ConsumeTrigger(const std::string& _name)
    {
        const bool set = m_triggers.erase(_name) > 0;
        m_changes += set ? 1 : 0;
        return set;
    }
    // Counts the changes of its parameters: a reader that saw the same count saw the same values.
    std::uint64_t Changes() const { return m_changes; }

  protected:
    void Awake() override { m_awake = true; }

  private:
    std::shared_ptr<const AnimatorController> m_controller;
    std::map<std::string, float> m_floats;
    std::map<std::string, bool> m_bools;
    std::set<std::string> m_triggers;
    std::uint64_t m_changes = 0;
    bool m_awake = false;
};

} // namespace Engine
