// A drop-down list of text options with the selected one's index; changing the selection
// raises onValueChanged unless it is set quietly.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace Engine::UI
{

class Label;

class Dropdown : public Selectable
{
  public:
    Event<int> onValueChanged;
    // The label that shows the selected option; optional.
    Label* captionText = nullptr;

    const std::vector<std::string>& Options() const { return m_options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& _options);

    int Value() const { return m_value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int _value);
    void SetValueWithoutNotify(int _value);

  private:
    bool Assign(int _value);

    std::vector<std::string> m_options;
    int m_value = 0;
};

} // namespace Engine::UI
