// Scales an element laid out at a fixed size so that the whole of it fits inside its parent, up to a
// largest scale: a screen drawn for a wide window stays whole, only smaller, in a tall or a square one.
#pragma once

#include "engine/ui/UIComponent.h"

#include <glm/vec2.hpp>

namespace Brindell::Zintar2::FrontEnd
{

class FitToParent : public Engine::UI::UIComponent
{
  public:
    float maximumScale = 1.0f;
    // Kept clear inside the parent on every side, in the parent's units.
    float margin = 0.0f;

    // The scale at which _size fits in _room less _margin on every side, at most _maximum.
    static float FittedScale(glm::vec2 _size, glm::vec2 _room, float _margin, float _maximum);

    void Update() override;
};

} // namespace Brindell::Zintar2::FrontEnd
