// Fades a whole subtree and decides whether pointers can reach it.
#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine::UI
{

class CanvasGroup : public UIComponent
{
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // A group that ignores its parents' groups starts their product afresh.
    bool ignoreParentGroups = false;
};

} // namespace Engine::UI
