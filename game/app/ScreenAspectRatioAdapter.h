// Fits the 3D menu camera, the backdrop's particles and the spacing of the game cubes to the screen's
// shape: a ratio goes from 1 on a screen as narrow as a phone held upright (or narrower) to 0 on a usual
// wide screen (or wider). The camera is a physical one whose sensor goes from the wide one to the portrait
// one with that ratio, so a narrower window sees higher and keeps the width of the scene; in the game
// section the camera always takes the portrait sensor. Lenses are chosen on a wide screen: there, nothing
// changes.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Engine
{
class Camera;
class ParticleSystem;
} // namespace Engine

namespace Brindell::Zintar2::App
{

class ScreenAspectRatioAdapter : public Engine::Component
{
  public:
    static constexpr float PORTRAIT_ASPECT_RATIO_THRESHOLD = 0.5625f;
    static constexpr float LANDSCAPE_MAX_ASPECT_RATIO = 1.7777778f;

    static ScreenAspectRatioAdapter* Instance() { return instance; }

    // What the menu says of its travel between the menus (0) and the game (1); the game until it says.
    static inline std::function<float()> menuGameTransitionRatio;

    // A camera whose lens is fitted each frame from the one it was chosen with (see FitFieldOfView);
    // the menu's own camera asks for its lens as it blends it.
    Engine::Camera* mainCamera = nullptr;
    float wideScreenFieldOfView = 34.0f;
    // The physical sensor of the camera (millimetres) at the two ends.
    glm::vec2 portraitSensorSize{24.0f, 42.7f};
    glm::vec2 landscapeMaxSensorSize{36.0f, 24.0f};
    Engine::ParticleSystem* backgroundParticleSystem = nullptr;
    float portraitRadius = 10.0f;
    float landscapeRadius = 20.0f;
    float landscapeCubeOffset = 4.25f;
    float portraitCubeOffset = 1.75f;

    // 1 for portrait, 0 for wide, for a width over height.
    static float Ratio(float _aspect);
    float CurrentRatio() const;
    // How far the neighbouring cubes are pushed aside when a level starts.
    float GameCubeAbsoluteOffset() const;
    // The camera's sensor and the particles' radius for the screen's ratio and the menu's travel.
    glm::vec2 SensorSize(float _ratio, float _menuToGameRatio) const;
    float ParticleRadius(float _ratio) const;
    // The vertical view (degrees) that a lens chosen on a wide screen has on this screen, at this point
    // of the travel between the menus and the game: the sensor's height over its wide-screen height.
    float FitFieldOfView(float _wideScreenFieldOfView, float _menuToGameRatio) const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static inline ScreenAspectRatioAdapter* instance = nullptr;
};

} // namespace Brindell::Zintar2::App
