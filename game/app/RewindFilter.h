// The rewind look of play, drawn as a post-process: while its weight is above zero the scene is drawn
// into an off-screen picture and then onto the window through the rewind shader, which drains the colours
// towards a cold blue with scan lines. At weight zero nothing is redirected and the frame costs nothing more.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WorldLabelPainter.h"

namespace Brindell::Zintar2::App
{

class RewindFilter
{
  public:
    RewindFilter() = delete;

    // Below this weight the look is not drawn at all.
    static constexpr float MINIMUM_WEIGHT = 0.001f;

    // Redirects the scene when the weight asks for the look, clearing the picture as _camera would;
    // true when End must follow.
    static bool Begin(Engine::Renderer& _renderer, const Engine::Camera& _camera, float _weight);
    static void End(Engine::Renderer& _renderer, float _weight);
    static const Engine::Material& Material();

    // The game scene and its labels through _camera, in the scene's light, under the look while _weight
    // asks for it: what play and the menu draw each frame.
    static void DrawScene(Engine::Renderer& _renderer, const Engine::Camera& _camera, float _weight,
                          Engine::UI::WorldLabelPainter& _labels);
};

} // namespace Brindell::Zintar2::App
