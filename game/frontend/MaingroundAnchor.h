// Where a section of the menu stands in the scene: the camera travels to its anchor.
#pragma once

#include "game/frontend/Section.h"

#include "engine/scene/Component.h"

namespace Brindell::Zintar2::FrontEnd
{

class MaingroundAnchor : public Engine::Component
{
  public:
    // The transform whose world position is the section's place (the component's own when none).
    Engine::Transform* anchor = nullptr;
    Section section = Section::landing;

    Engine::Transform& Anchor() const { return anchor != nullptr ? *anchor : GetTransform(); }
    Section GetSection() const { return section; }
};

} // namespace Brindell::Zintar2::FrontEnd
