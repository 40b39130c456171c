/*
 * Lays out the children again in every late update, from the element's current size. Arrange tries
 * each column count and picks the scale, then LateUpdate hangs every card from the top centre at
 * that scale.
 */
#include "game/frontend/FitGrid.h"

#include "engine/ui/UIElement.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

FitGrid::Arrangement FitGrid::Arrange(int _count, glm::vec2 _cell, glm::vec2 _room, int _maximumColumns)
{
    Arrangement best;
    best.scale = -1.0f;
    const int count = std::max(_count, 1);
    for (int columns = 1; columns <= std::max(_maximumColumns, 1); ++columns)
    {
        const int rows = (count + columns - 1) / columns;
        const float scale = std::min({1.0f, _room.x / (_cell.x * static_cast<float>(columns)),
                                      _room.y / (_cell.y * static_cast<float>(rows))});
        // On a tie the later, wider arrangement wins.
        if (scale >= best.scale)
            best = {columns, scale};
        // Columns beyond the number of cards would stay empty and could only shrink the rest.
        if (columns >= count)
            break;
    }
    best.scale = std::max(best.scale, 0.0f);
    return best;
}

void FitGrid::LateUpdate()
{
    Engine::UI::UIElement& grid = Element();
    const glm::vec2 scale = grid.WorldScale();
    if (scale.x <= 0.0f || scale.y <= 0.0f)
        return;
    const glm::vec2 room = grid.WorldRect().size / scale;
    const auto& cards = grid.Children();
    const Arrangement arrangement = Arrange(static_cast<int>(cards.size()), cell, room, maximumColumns);
    const float across =
        static_cast<float>(std::min<int>(arrangement.columns, static_cast<int>(cards.size())));
    for (std::size_t index = 0; index < cards.size(); ++index)
    {
        Engine::UI::RectTransform& rect = cards[index]->rect;
        const int column = static_cast<int>(index) % arrangement.columns;
        const int row = static_cast<int>(index) / arrangement.columns;
        rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        // Three columns sit at -1, 0 and 1 cell widths from the centre. A shorter last row fills
        // from the left.
        rect.anchoredPosition = {(static_cast<float>(column) - (across - 1.0f) / 2.0f) * cell.x *
                                     arrangement.scale,
                                 -static_cast<float>(row) * cell.y * arrangement.scale};
        rect.localScale.x = rect.localScale.y = arrangement.scale;
    }
}

} // namespace Brindell::Zintar2::FrontEnd
