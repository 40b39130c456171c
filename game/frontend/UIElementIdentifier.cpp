/*
 * Ties a scene component to the shared visibility mask: Start registers it, which applies the mask
 * at once, and OnDestroy takes it out so that the manager keeps no pointer to it.
 */
#include "game/frontend/UIElementIdentifier.h"

#include "engine/ui/UIElement.h"
#include "game/frontend/UIElementsVisibilityManager.h"

namespace Brindell::Zintar2::FrontEnd
{

void UIElementIdentifier::Start()
{
    registered = true;
    UIElementsVisibilityManager::RegisterElement(*this);
}

void UIElementIdentifier::OnDestroy()
{
    if (registered)
        UIElementsVisibilityManager::UnregisterElement(*this);
    registered = false;
}

void UIElementIdentifier::SetElementActive(bool _active)
{
    if (panel != nullptr)
        panel->SetActive(_active);
    else
        GetGameObject().SetActive(_active);
}

bool UIElementIdentifier::IsElementActive() const
{
    return panel != nullptr ? panel->ActiveSelf() : GetGameObject().IsActiveSelf();
}

void UIElementIdentifier::UpdateVisibility()
{
    // Without SetVisibleAutomatically an allowed flag changes nothing: an element switched off
    // here stays off until other code turns it on.
    if (!UIElementsVisibilityManager::CanBeVisible(uiElementsFlag))
        SetElementActive(false);
    else if (SetVisibleAutomatically)
        SetElementActive(true);
}

} // namespace Brindell::Zintar2::FrontEnd
