/*
 * Rescales the element on each update from its parent's last laid-out size, measuring its own size
 * by sizeDelta, which the scale set here does not alter.
 */
#include "game/frontend/FitToParent.h"

#include "engine/ui/UIElement.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

float FitToParent::FittedScale(glm::vec2 _size, glm::vec2 _room, float _margin, float _maximum)
{
    if (_size.x <= 0.0f || _size.y <= 0.0f)
        return _maximum;
    // A size of 1000 by 500 in a room of 800 by 800 with margin 50 has 700 free each way, giving
    // 0.7.
    const glm::vec2 free = glm::max(_room - glm::vec2(2.0f * _margin), glm::vec2(0.0f));
    return std::min({_maximum, free.x / _size.x, free.y / _size.y});
}

void FitToParent::Update()
{
    const Engine::UI::UIElement* parent = Element().Parent();
    if (parent == nullptr)
        return;
    // The parent's size from the last layout, in its own units.
    const glm::vec2 parentScale = parent->WorldScale();
    if (parentScale.x <= 0.0f || parentScale.y <= 0.0f)
        return;
    const glm::vec2 room = parent->WorldRect().size / parentScale;
    // Without a laid-out parent the previous scale stays.
    if (room.x <= 0.0f || room.y <= 0.0f)
        return;
    const float scale = FittedScale(Element().rect.sizeDelta, room, margin, maximumScale);
    Element().rect.localScale.x = Element().rect.localScale.y = scale;
}

} // namespace Brindell::Zintar2::FrontEnd
