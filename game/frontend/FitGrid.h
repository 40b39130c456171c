// Lays an element's children out as cards in rows from its top, in the number of columns that lets them be
// drawn largest inside the element (four across a wide window, two in a tall one), scaled down to fit and
// never up.
#pragma once

#include "engine/ui/UIComponent.h"

#include <glm/vec2.hpp>

namespace Brindell::Zintar2::FrontEnd
{

class FitGrid : public Engine::UI::UIComponent
{
  public:
    // The room of one card, gaps included, at scale 1.
    glm::vec2 cell{740.0f, 450.0f};
    int maximumColumns = 4;

    struct Arrangement
    {
        int columns = 1;
        float scale = 1.0f;
    };
    // The arrangement of _count cards of _cell in _room: the largest scale, then the most columns.
    static Arrangement Arrange(int _count, glm::vec2 _cell, glm::vec2 _room, int _maximumColumns);

    void LateUpdate() override;
};

} // namespace Brindell::Zintar2::FrontEnd
