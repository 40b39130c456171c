// Per-platform switch of whether a canvas group lets pointers reach its subtree.
#pragma once

#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "brindell/UI/Runtime/Overriders/AbstractOverrider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::Overriders
{

// Both Reset and ApplySpecifics accept a missing target: Reset then falls back to a default, and
// ApplySpecifics does nothing.
class CanvasGroupOverrider : public AbstractOverrider<Engine::UI::CanvasGroup>
{
  public:
    // While this is false the group keeps its own setting, whatever blocksRaycasts holds; Reset
    // leaves the switch as it was.
    bool controlBlocksRaycast = false;
    Platforms::OverridableBoolProperty blocksRaycasts{true};

    void Reset() override
    {
        const Engine::UI::CanvasGroup* target = OverridedComponent();
        // True when there is no target; otherwise the group's present setting, so a group that
        // lets pointers through starts with false.
        blocksRaycasts = Platforms::OverridableBoolProperty(target == nullptr || target->blocksRaycasts);
    }

  protected:
    void ApplySpecifics() override
    {
        Engine::UI::CanvasGroup* target = OverridedComponent();
        if (target != nullptr && controlBlocksRaycast)
            target->blocksRaycasts = blocksRaycasts.Value();
    }
    Engine::UI::CanvasGroup* FindTargetOnSameObject() override
    {
        return Element().GetComponent<Engine::UI::CanvasGroup>();
    }
};

} // namespace Brindell::UI::Overriders
