#include "game/frontend/MenuCamera.h"

#include "engine/render/SceneRenderer.h"
#include "game/app/ScreenAspectRatioAdapter.h"
#include "game/frontend/MaingroundManager.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

float MenuCamera::Distance() const
{
    return lookAtTarget != nullptr ? glm::length(lookAtTarget->GetPosition() - GetTransform().GetPosition())
                                   : 10.0f;
}

void MenuCamera::Follow()
{
    const float ratio = std::clamp(MaingroundManager::menuGameTransitionRatio, 0.0f, 1.0f);
    camera.fieldOfView = menuFieldOfView + (gameFieldOfView - menuFieldOfView) * ratio;
    // The lenses are designed on a 16:9 screen: another window shape sees as much of the menu's width.
    if (const App::ScreenAspectRatioAdapter* adapter = App::ScreenAspectRatioAdapter::Instance())
        camera.fieldOfView = adapter->FitFieldOfView(camera.fieldOfView, ratio);
    // In the play area the view keeps the cube whole across in portrait and narrow windows.
    camera.minimumAspect = gameMinimumAspect * ratio;
    const glm::mat4 mirror = Engine::SceneRenderer::MirrorX();
    camera.position = glm::vec3(mirror * glm::vec4(GetTransform().GetPosition(), 1.0f));
    if (lookAtTarget != nullptr)
        camera.LookAt(glm::vec3(mirror * glm::vec4(lookAtTarget->GetPosition(), 1.0f)));
}

} // namespace Brindell::Zintar2::FrontEnd
