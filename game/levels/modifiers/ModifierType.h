// A run-time description of a modifier type, so that priority declarations can name a capability and be
// checked (is it an interface, does it derive from IModifier) the way the content tools expect.
#pragma once

#include <string_view>

namespace Brindell::Zintar2::Levels::Modifiers
{

class ModifierType
{
  public:
    constexpr ModifierType(std::string_view _fullName, bool _isInterface, const ModifierType* _baseInterface)
        : m_fullName(_fullName), m_isInterface(_isInterface), m_baseInterface(_baseInterface)
    {
    }
    ModifierType(const ModifierType&) = delete;
    ModifierType& operator=(const ModifierType&) = delete;

    std::string_view FullName() const { return m_fullName; }
    bool IsInterface() const { return m_isInterface; }
    // The interface this one derives from (IModifier for a capability); none for IModifier itself.
    const ModifierType* BaseInterface() const { return m_baseInterface; }
    // A value of this type can be used where _other is expected.
    bool IsAssignableTo(const ModifierType& _other) const
    {
        for (const ModifierType* type = this; type != nullptr; type = type->m_baseInterface)
            if (type == &_other)
                return true;
        return false;
    }

  private:
    std::string_view m_fullName;
    bool m_isInterface;
    const ModifierType* m_baseInterface;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
