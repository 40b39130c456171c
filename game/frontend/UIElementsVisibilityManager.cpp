/*
 * Keeps one static bit mask and a list of element pointers; a change of the mask makes the listed
 * elements update themselves. The list does not own them, so an element must unregister before it
 * is destroyed.
 */
#include "game/frontend/UIElementsVisibilityManager.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

void UIElementsVisibilityManager::SetVisibilityFlag(UIElements _flags, bool _visible)
{
    const auto bits = static_cast<std::int32_t>(_flags);
    const std::int32_t before = visibleMask;
    visibleMask = _visible ? (visibleMask | bits) : (visibleMask & ~bits);
    if (visibleMask == before)
        return;
    // An element may unregister itself while it updates: walk a copy.
    const std::vector<IUIElement*> registered = elements;
    // The look into the live list skips an element that an earlier update unregistered, whose
    // pointer may no longer be valid.
    for (IUIElement* element : registered)
        if (std::find(elements.begin(), elements.end(), element) != elements.end())
            element->UpdateVisibility();
}

bool UIElementsVisibilityManager::CanBeVisible(UIElements _flags)
{
    // With mask 1 | 8, flag 8 passes but 8 | 16 fails. None passes with any mask.
    const auto bits = static_cast<std::int32_t>(_flags);
    return _flags == UIElements::All || (visibleMask & bits) == bits;
}

void UIElementsVisibilityManager::RegisterElement(IUIElement& _element)
{
    if (std::find(elements.begin(), elements.end(), &_element) == elements.end())
        elements.push_back(&_element);
    _element.UpdateVisibility();
}

void UIElementsVisibilityManager::UnregisterElement(IUIElement& _element)
{
    std::erase(elements, &_element);
}

void UIElementsVisibilityManager::Reset()
{
    visibleMask = -1;
    elements.clear();
}

} // namespace Brindell::Zintar2::FrontEnd
