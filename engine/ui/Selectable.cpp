/*
 * The pointer handlers only set flags, and each Update works the tint out afresh from them and the
 * canvas groups, so a group switched off shows without any pointer event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace Engine::UI
{

bool Selectable::IsInteractable() const
{
    if (!interactable)
        return false;
    for (const UIElement* element = &Element(); element != nullptr; element = element->Parent())
        for (const CanvasGroup* group : element->CanvasGroups())
        {
            // Groups are asked from the element outwards: a blocking one refuses at once, and one
            // that ignores its parents ends the walk before outer groups count.
            if (group->IsActiveAndEnabled() && !group->interactable)
                return false;
            if (group->IsActiveAndEnabled() && group->ignoreParentGroups)
                return true;
        }
    return true;
}

Color Selectable::CurrentTint() const
{
    if (!IsInteractable())
        return disabledColor;
    if (m_pressed)
        return pressedColor;
    return m_hovered ? highlightedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData& _data)
{
    if (_data.button == InputButton::Left && IsInteractable())
        m_pressed = true;
}

void Selectable::OnPointerUp(PointerEventData& _data)
{
    // Not tied to IsInteractable, so a control disabled while held does not stay pressed.
    if (_data.button == InputButton::Left)
        m_pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_hovered = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_hovered = false;
}

void Selectable::Update()
{
    if (Image* image = Element().GetComponent<Image>())
        image->stateTint = CurrentTint();
}

} // namespace Engine::UI
