// Per-platform keyboard and controller navigation mode of a control; its other settings stay.
#pragma once

#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "brindell/UI/Runtime/Overriders/AbstractOverrider.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::Overriders
{

// Converts between the platform enum stored here and the engine's enum by number alone, so both
// must give the same mode the same number; renumbering one of them would silently select another
// mode.
class SelectableOverrider : public AbstractOverrider<Engine::UI::Selectable>
{
  public:
    // Reset does not change this switch, so taking over the target's mode does not by itself start
    // overriding it.
    bool controlNavigationMode = false;
    Platforms::OverridableUINavigationMode navigationMode{Platforms::UINavigationMode::Automatic};

    void Reset() override
    {
        const Engine::UI::Selectable* target = OverridedComponent();
        // Takes the target's current mode, or Automatic when there is no target.
        navigationMode = Platforms::OverridableUINavigationMode(
            target != nullptr ? static_cast<Platforms::UINavigationMode>(target->navigationMode)
                              : Platforms::UINavigationMode::Automatic);
    }

  protected:
    void ApplySpecifics() override
    {
        Engine::UI::Selectable* target = OverridedComponent();
        // Writes the mode alone.
        if (target != nullptr && controlNavigationMode)
            target->navigationMode = static_cast<Engine::UI::NavigationMode>(navigationMode.Value());
    }
    Engine::UI::Selectable* FindTargetOnSameObject() override
    {
        return Element().GetComponent<Engine::UI::Selectable>();
    }
};

} // namespace Brindell::UI::Overriders
