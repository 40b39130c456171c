// Commands without a plain callback get no button: a button has nothing else to call.
#include "game/devtools/DebugShortcuts/ButtonDebugShortcutList.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

#include <cmath>

namespace Brindell::DebugTools
{
namespace
{
// The search is depth first and tries the element itself before its children, so the first label
// found wins. Null means there is no label in the whole subtree.
Engine::UI::Label* FindLabel(Engine::UI::UIElement& _element)
{
    if (auto* label = _element.GetComponent<Engine::UI::Label>())
        return label;
    for (const auto& child : _element.Children())
        if (Engine::UI::Label* label = FindLabel(*child))
            return label;
    return nullptr;
}
} // namespace

int ButtonDebugShortcutList::GetShortcutCountPerInstance(int _totalShortcutCount) const
{
    // 7 commands give 3 per panel, since 7 / 3 is about 2.33 and rounds up. A single command still
    // gives 1, as the base class demands.
    return static_cast<int>(std::ceil(static_cast<float>(_totalShortcutCount) / 3.0f));
}

void ButtonDebugShortcutList::InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                                               const std::vector<Shortcut*>& _shortcutList)
{
    Engine::UI::UIElement* container = ContainerTransform();
    if (container == nullptr || !shortcutButtonPrefab)
    {
        Engine::Log::Error("ButtonDebugShortcutList.InitShortcutList: the panel has no container or button "
                           "template; its commands get no button");
        return;
    }
    for (Shortcut* shortcut : _shortcutList)
    {
        if (shortcut == nullptr || !shortcut->HasNoParamCallback())
            continue;
        Engine::UI::UIElement* element = shortcutButtonPrefab(*container);
        Engine::UI::Button* button =
            element != nullptr ? element->GetComponent<Engine::UI::Button>() : nullptr;
        if (button == nullptr)
        {
            Engine::Log::Error(
                "ButtonDebugShortcutList.InitShortcutList: the button template made no button");
            // The template is the same for every command, so the loop stops at the first failure
            // instead of logging it for each one. Buttons made before it stay in place.
            return;
        }
        element->name = shortcut->name;
        // A template without a label is accepted: the button still works and only its caption is
        // left as it was.
        if (Engine::UI::Label* label = FindLabel(*element))
            label->SetText(shortcut->name);
        // The callback keeps the shortcut's pointer and a reference to the handler, so both must
        // outlive the button. The command receives a zero vector because a click carries no
        // direction.
        button->onClick.Subscribe(
            [shortcut, &_visibilityHandler]
            {
                shortcut->TryCallAction(glm::vec2(0.0f));
                _visibilityHandler.HideShortcuts();
            });
        buttons.push_back(button);
    }
}

} // namespace Brindell::DebugTools
