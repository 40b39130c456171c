// The text panel: the command names (with their category) in one column, their chords in the other.
#pragma once

#include "game/devtools/DebugShortcuts/AbstractDebugShortcutList.h"

#include <memory>
#include <string>

namespace Engine::UI
{
class Label;
}

namespace Brindell::DebugTools
{

class DebugShortcutList : public AbstractDebugShortcutList
{
  public:
    std::unique_ptr<Engine::Component> Clone() const override
    {
        return std::make_unique<DebugShortcutList>(*this);
    }

    int GetShortcutCountPerInstance(int _totalShortcutCount) const override;
    void InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                          const std::vector<Shortcut*>& _shortcutList) override;

    // The labels are optional: without them the texts are only kept.
    Engine::UI::Label* actionList = nullptr;
    Engine::UI::Label* shortcutList = nullptr;
    std::string actionText;
    std::string keyText;
};

} // namespace Brindell::DebugTools
