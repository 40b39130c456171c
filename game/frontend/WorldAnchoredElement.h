// An interface element that stands where a point of the scene is seen: the menu's caption travels with
// the camera's anchors this way.
#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

namespace Brindell::Zintar2::FrontEnd
{

class WorldAnchoredElement : public Engine::UI::UIComponent
{
  public:
    const Engine::Transform* anchor = nullptr;
    const Engine::Camera* camera = nullptr;
    // Canvas units the element keeps from the canvas's left edge, where the point is seen further left
    // (or off the window) on a narrow window; negative: it follows the point wherever it goes.
    float leftMargin = -1.0f;

    void LateUpdate() override;
};

} // namespace Brindell::Zintar2::FrontEnd
