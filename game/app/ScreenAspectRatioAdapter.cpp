/*
 * Blends camera view and particle size between a wide and a portrait layout from the screen's
 * width over height. Update reads the screen anew on each frame, so a resized window is followed
 * without any event. The blends are linear in one value from 0 to 1, which SensorSize also pulls
 * towards portrait by the menu's travel. Awake and OnDestroy keep a single registered instance,
 * and the camera and particle pointers may stay null.
 */
#include "game/app/ScreenAspectRatioAdapter.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

namespace Brindell::Zintar2::App
{
namespace
{
// Equal to within a millionth, and never closer than a few of the smallest floats.
bool Approximately(float _a, float _b)
{
    // The relative tolerance shrinks to nothing near zero, so the tiny absolute floor lets two
    // zeros count as equal.
    return std::abs(_a - _b) < std::max(0.000001f * std::max(std::abs(_a), std::abs(_b)),
                                        std::numeric_limits<float>::min() * 8.0f);
}
} // namespace

float ScreenAspectRatioAdapter::Ratio(float _aspect)
{
    // A square screen, aspect 1.0, gives x = 0.4375 / 1.2153 = 0.36 and so a ratio of 0.64.
    const float x = (_aspect - PORTRAIT_ASPECT_RATIO_THRESHOLD) /
                    (LANDSCAPE_MAX_ASPECT_RATIO - PORTRAIT_ASPECT_RATIO_THRESHOLD);
    return x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
}

float ScreenAspectRatioAdapter::CurrentRatio() const
{
    const Engine::ScreenInfo screen = Engine::Device::Screen();
    // A height of zero would divide by zero; such a screen counts as square instead.
    return Ratio(screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                                   : 1.0f);
}

float ScreenAspectRatioAdapter::GameCubeAbsoluteOffset() const
{
    // With the default offsets a ratio of 0.64 gives 4.25 - 2.5 * 0.64 = 2.65.
    return landscapeCubeOffset + (portraitCubeOffset - landscapeCubeOffset) * CurrentRatio();
}

glm::vec2 ScreenAspectRatioAdapter::SensorSize(float _ratio, float _menuToGameRatio) const
{
    // The travel covers its share of the way left to portrait: ratio 0.5 at travel 0.5 gives 0.75,
    // and travel 1 gives 1 whatever the screen.
    const float towardsPortrait =
        std::clamp(_ratio + (1.0f - _ratio) * std::clamp(_menuToGameRatio, 0.0f, 1.0f), 0.0f, 1.0f);
    return landscapeMaxSensorSize + (portraitSensorSize - landscapeMaxSensorSize) * towardsPortrait;
}

float ScreenAspectRatioAdapter::ParticleRadius(float _ratio) const
{
    return landscapeRadius + (portraitRadius - landscapeRadius) * _ratio;
}

float ScreenAspectRatioAdapter::FitFieldOfView(float _wideScreenFieldOfView, float _menuToGameRatio) const
{
    const float wideScreenHeight = SensorSize(0.0f, _menuToGameRatio).y;
    // Written as a negation so that a NaN height also returns the lens unchanged, before the
    // division.
    if (!(wideScreenHeight > 0.0f))
        return _wideScreenFieldOfView;
    const float scale = SensorSize(CurrentRatio(), _menuToGameRatio).y / wideScreenHeight;
    // The view scales by the tangent of its half angle, not by the angle. On a portrait screen in
    // the menus, 34 degrees with a scale of 42.7 / 24 becomes about 57. At travel 1 both heights
    // are equal and the lens stays as chosen.
    const float halfView = std::tan(glm::radians(std::clamp(_wideScreenFieldOfView, 0.0f, 179.0f) * 0.5f));
    return std::min(glm::degrees(2.0f * std::atan(halfView * scale)), 179.0f);
}

void ScreenAspectRatioAdapter::Awake()
{
    if (instance != nullptr && instance != this)
    {
        Engine::Log::Warning("Can't have multiple instances of ScreenAspectRatioAdapter");
        // The duplicate leaves before touching the static pointer, so the first instance stays
        // registered and OnDestroy of this one clears nothing.
        GetGameObject().GetScene().GetManager().Destroy(*this);
        return;
    }
    instance = this;
}

void ScreenAspectRatioAdapter::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void ScreenAspectRatioAdapter::Update()
{
    const float ratio = CurrentRatio();
    if (mainCamera != nullptr)
        mainCamera->fieldOfView =
            FitFieldOfView(wideScreenFieldOfView, menuGameTransitionRatio ? menuGameTransitionRatio() : 1.0f);
    if (backgroundParticleSystem == nullptr)
        return;
    // Writing the radius restarts the particles: only when it really changes.
    const float radius = ParticleRadius(ratio);
    // The box holds the full width, so half of it is compared with the radius.
    if (Approximately(backgroundParticleSystem->boxSize.x * 0.5f, radius))
        return;
    Engine::GameObject& particles = backgroundParticleSystem->GetGameObject();
    particles.SetActive(false);
    backgroundParticleSystem->boxSize.x = radius * 2.0f;
    backgroundParticleSystem->boxSize.y = radius * 2.0f;
    particles.SetActive(true);
}

} // namespace Brindell::Zintar2::App
