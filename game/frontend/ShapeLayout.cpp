/*
 * Update measures the canvas and, when it crosses the width limit, moves the listed entries to
 * their other place. Add records an entry's wide place from its current rect, so it must be called
 * while the element still stands where it was built.
 */
#include "game/frontend/ShapeLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/MovableControl.h"

namespace Brindell::Zintar2::FrontEnd
{

glm::vec2 ShapeLayout::CanvasSize(const Engine::UI::UIElement& _element)
{
    const Engine::UI::Canvas* canvas = _element.OwnerCanvas();
    if (canvas == nullptr || canvas->ScaleFactor() <= 0.0f)
        return {0.0f, 0.0f};
    // Pixels become canvas units: 1440 by 1080 at a scale factor of 0.5625 gives 2560 by 1920,
    // which is not tall.
    return glm::vec2(canvas->ScreenSize()) / canvas->ScaleFactor();
}

void ShapeLayout::Add(Engine::UI::UIElement& _element, const Place& _tall, MovableControl* _control)
{
    Entry entry;
    entry.element = &_element;
    entry.control = _control;
    const Engine::UI::RectTransform& rect = _element.rect;
    entry.wide = {rect.anchorMin, rect.anchoredPosition, rect.sizeDelta, rect.localScale.x, rect.pivot};
    entry.tall = _tall;
    if (_control != nullptr && _control->shownPosition && _control->hiddenPosition)
    {
        entry.wide.position = *_control->shownPosition;
        // With shown x at 50 and hidden x at -250 the offset is -300, so a tall place at 30 hides
        // at -270.
        entry.hiddenOffset = *_control->hiddenPosition - *_control->shownPosition;
    }
    entries.push_back(entry);
    // Update acts on changes alone, so an entry added later is placed here.
    if (applied.has_value())
        Apply(entries.back(), *applied);
}

void ShapeLayout::Apply(const Entry& _entry, bool _tall) const
{
    const Place& place = _tall ? _entry.tall : _entry.wide;
    Engine::UI::RectTransform& rect = _entry.element->rect;
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot.value_or(place.anchor);
    rect.sizeDelta = place.size;
    rect.localScale.x = rect.localScale.y = place.scale;
    if (_entry.control == nullptr)
    {
        rect.anchoredPosition = place.position;
        return;
    }
    _entry.control->shownPosition = place.position;
    _entry.control->hiddenPosition = place.position + _entry.hiddenOffset;
    _entry.control->RefreshStaticPosition();
}

void ShapeLayout::Update()
{
    const glm::vec2 size = CanvasSize(Element());
    if (size.x <= 0.0f)
        return;
    const bool tall = IsTall(size);
    // An empty optional equals neither value, so the first measured canvas is always applied.
    if (applied == tall)
        return;
    applied = tall;
    for (const Entry& entry : entries)
        Apply(entry, tall);
}

} // namespace Brindell::Zintar2::FrontEnd
