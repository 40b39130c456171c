// Puts the game-over title where the room's sentence stood: over the far door, between the counters at
// the top and the cube, so that no door, frame or edge runs through its letters. A long translation is
// drawn smaller rather than past the window's sides.
#pragma once

#include "engine/ui/UIComponent.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

namespace Engine::UI
{
class Label;
}

namespace Brindell::Zintar2::Game
{

class GameOverTitlePlacement : public Engine::UI::UIComponent
{
  public:
    // The camera that shows the cube, and the cube's sentence; either is null while no cube is shown.
    std::function<const Engine::Camera*()> camera;
    std::function<const Engine::Transform*()> sentence;
    // The title's label (on this element or a child), drawn at this size when it fits across the window.
    Engine::UI::Label* title = nullptr;
    float fontSize = 104.0f;

    void LateUpdate() override;
};

} // namespace Brindell::Zintar2::Game
