// A generated panel of developer commands, and who hides or shows the panels.
#pragma once

#include "engine/scene/Component.h"
#include "game/devtools/DebugShortcuts/Shortcut.h"

#include <vector>

namespace Brindell::DebugTools
{

class IDebugShortcutsVisibilityHandler
{
  public:
    virtual ~IDebugShortcutsVisibilityHandler() = default;
    virtual void HideShortcuts() = 0;
    virtual void ShowShortcuts() = 0;
};

class AbstractDebugShortcutList : public Engine::Component
{
  public:
    // At least 1 whenever the total is at least 1, so panel generation always moves on.
    virtual int GetShortcutCountPerInstance(int _totalShortcutCount) const = 0;
    // The shortcuts are observed, not owned: the menu's list outlives its panels.
    virtual void InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                                  const std::vector<Shortcut*>& _shortcutList) = 0;
};

} // namespace Brindell::DebugTools
