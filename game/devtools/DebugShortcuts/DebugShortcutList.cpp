// Two columns per panel, half of the commands each (rounded up).
#include "game/devtools/DebugShortcuts/DebugShortcutList.h"

#include "engine/ui/Label.h"

#include <cmath>

namespace Brindell::DebugTools
{

int DebugShortcutList::GetShortcutCountPerInstance(int _totalShortcutCount) const
{
    // 7 commands give 4 per panel, as 3.5 rounds up, and a single command gives 1.
    return static_cast<int>(std::ceil(static_cast<float>(_totalShortcutCount) * 0.5f));
}

void DebugShortcutList::InitShortcutList(IDebugShortcutsVisibilityHandler& /*_visibilityHandler*/,
                                         const std::vector<Shortcut*>& _shortcutList)
{
    // Starting from empty texts lets a repeated call replace the panel's content instead of adding
    // to it.
    actionText.clear();
    keyText.clear();
    for (const Shortcut* shortcut : _shortcutList)
    {
        actionText += shortcut->name;
        if (shortcut->category && !shortcut->category->empty())
            actionText += " (" + *shortcut->category + ")";
        // Each shortcut adds one line ending to both texts, which keeps an action level with its
        // keys in the other column. Heal in category Player reads as Heal (Player) :.
        actionText += " :\r\n";
        keyText += shortcut->ShortCutKeyCodes() + "\r\n";
    }
    // Either label may be unset; the other column is still filled.
    if (shortcutList != nullptr)
        shortcutList->SetText(keyText);
    if (actionList != nullptr)
        actionList->SetText(actionText);
}

} // namespace Brindell::DebugTools
