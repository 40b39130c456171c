// The camera that draws the menu follows its object in the scene and keeps looking at its look-at point;
// the scene is drawn through the mirroring presentation, so the camera's place is mirrored too.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Brindell::Zintar2::FrontEnd
{

class MenuCamera : public Engine::Component
{
  public:
    Engine::Transform* lookAtTarget = nullptr;
    Engine::Camera camera;
    // The lens in the menu and in the play area, blended by the menu-to-game ratio as the camera travels.
    float menuFieldOfView = 34.0f;
    float gameFieldOfView = 50.0f;
    // The narrowest view kept in the play area (0: none); the menus follow the window's own shape.
    float gameMinimumAspect = 0.0f;
    // How far the camera stands from its look-at point now.
    float Distance() const;

    // Places the drawing camera now (it also follows once a frame, after every move of the frame).
    void Follow();

  protected:
    void LateUpdate() override { Follow(); }
};

} // namespace Brindell::Zintar2::FrontEnd
