#include "engine/ui/Dropdown.h"

#include "engine/ui/Label.h"

#include <algorithm>

namespace Engine::UI
{

void Dropdown::ClearOptions()
{
    m_options.clear();
    Assign(0);
}

void Dropdown::AddOptions(const std::vector<std::string>& _options)
{
    m_options.insert(m_options.end(), _options.begin(), _options.end());
    Assign(m_value);
}

bool Dropdown::Assign(int _value)
{
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    const int clamped = std::clamp(_value, 0, last);
    const bool changed = clamped != m_value;
    m_value = clamped;
    if (captionText != nullptr)
        captionText->SetText(m_options.empty() ? std::string()
                                               : m_options[static_cast<std::size_t>(m_value)]);
    return changed;
}

void Dropdown::SetValue(int _value)
{
    if (Assign(_value))
        onValueChanged.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int _value)
{
    Assign(_value);
}

} // namespace Engine::UI
