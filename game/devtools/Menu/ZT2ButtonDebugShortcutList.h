// The game's button panel: every command in one panel, whatever their number.
#pragma once

#include "game/devtools/DebugShortcuts/ButtonDebugShortcutList.h"

#include <memory>

namespace Brindell::Zintar2::DevTools
{

class ZT2ButtonDebugShortcutList : public DebugTools::ButtonDebugShortcutList
{
  public:
    static constexpr int SHORTCUTS_PER_PANEL = 1000;

    std::unique_ptr<Engine::Component> Clone() const override
    {
        return std::make_unique<ZT2ButtonDebugShortcutList>(*this);
    }

    int GetShortcutCountPerInstance(int /*_totalShortcutCount*/) const override
    {
        return SHORTCUTS_PER_PANEL;
    }
};

} // namespace Brindell::Zintar2::DevTools
