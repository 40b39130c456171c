// The arrow over a door that would have been right: it drops in spinning after a death, then spins
// and bobs until it is hidden again.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Brindell::Zintar2::Game
{

class BouncingArrow : public Engine::Component
{
  public:
    Engine::MeshRenderer* meshRenderer = nullptr;
    float upOffset = 0.001f;
    float apparitionOffset = 0.001f;
    float upInitialValue = 0.001f;
    Engine::Color hiddenColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color shownColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Show();
    void Hide();
    void Reset();
    void RefreshColor();
    void Idle();

    bool IsHidden() const { return isHidden; }
    const Engine::Color& CurrentColor() const { return currenfColor; }
    float SpinAngle() const { return rotation; }

  private:
    void ApplySpin();
    Engine::Tween SpinTo(float _angle, float _duration);
    // The show or hide: colour, a turn and a rise (or fall) together.
    void Animate(const Engine::Color& _color, float _turn, float _rise, std::function<void()> _onComplete);

    Engine::MaterialPropertyBlock materialPropertyBlock;
    Engine::Color currenfColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Sequence animationSequence;
    Engine::Tween rotationTween;
    Engine::Tween bouncingTween;
    bool isHidden = false;
    float rotation = 0.0f;
};

} // namespace Brindell::Zintar2::Game
