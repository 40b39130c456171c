// The button panel: one button per command, labelled with its name, a third of the commands per panel
// (rounded up). A button runs its command, then closes the panels.
#pragma once

#include "game/devtools/DebugShortcuts/AbstractDebugShortcutList.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI
{
class Button;
class UIElement;
} // namespace Engine::UI

namespace Brindell::DebugTools
{

class ButtonDebugShortcutList : public AbstractDebugShortcutList
{
  public:
    ButtonDebugShortcutList() = default;
    // A copy keeps the template, the container and the panel, and starts without buttons.
    ButtonDebugShortcutList(const ButtonDebugShortcutList& _other)
        : AbstractDebugShortcutList(_other), shortcutButtonPrefab(_other.shortcutButtonPrefab),
          containerTransform(_other.containerTransform), panelElement(_other.panelElement)
    {
    }
    std::unique_ptr<Engine::Component> Clone() const override
    {
        return std::make_unique<ButtonDebugShortcutList>(*this);
    }

    int GetShortcutCountPerInstance(int _totalShortcutCount) const override;
    void InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                          const std::vector<Shortcut*>& _shortcutList) override;

    // The button template: makes one button under the container it is given and returns the button's
    // element, which carries a button and, somewhere below it, the label that shows the command's name.
    std::function<Engine::UI::UIElement*(Engine::UI::UIElement& _container)> shortcutButtonPrefab;
    // Where the buttons go; the panel's own element when not set.
    Engine::UI::UIElement* containerTransform = nullptr;
    Engine::UI::UIElement* panelElement = nullptr;
    Engine::UI::UIElement* ContainerTransform() const
    {
        return containerTransform != nullptr ? containerTransform : panelElement;
    }

    // The buttons made, in command order.
    const std::vector<Engine::UI::Button*>& Buttons() const { return buttons; }

  private:
    std::vector<Engine::UI::Button*> buttons;
};

} // namespace Brindell::DebugTools
