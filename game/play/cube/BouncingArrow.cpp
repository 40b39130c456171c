/*
 * Moves the arrow between hidden and shown with one short sequence, and loops a spin and a bob
 * while it is shown. Show plays the sequence and hands over to Idle when it completes; Hide plays
 * the opposite one and hands over to Reset, which restores the hidden colour and height. A new
 * arrow counts as shown, so Reset or Hide has to run before Show has any effect.
 */
#include "game/play/cube/BouncingArrow.h"

#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

namespace Brindell::Zintar2::Game
{

namespace
{
constexpr float APPARITION_DURATION = 0.25f;
}

void BouncingArrow::ApplySpin()
{
    // The angle is kept as a plain number and the rotation rebuilt from it, because a full turn
    // between two quaternions would be no turn at all.
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(rotation), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void BouncingArrow::RefreshColor()
{
    if (meshRenderer == nullptr)
        return;
    // Reading the block back first keeps other properties already set on the renderer.
    meshRenderer->GetPropertyBlock(materialPropertyBlock);
    materialPropertyBlock.SetColor("_BaseColor", currenfColor);
    materialPropertyBlock.SetColor("_EmissionColor", currenfColor);
    meshRenderer->SetPropertyBlock(materialPropertyBlock);
}

Engine::Tween BouncingArrow::SpinTo(float _angle, float _duration)
{
    return Engine::Tweens::To<float>([this] { return rotation; },
                                     [this](float _value)
                                     {
                                         rotation = _value;
                                         ApplySpin();
                                     },
                                     _angle, _duration);
}

void BouncingArrow::Animate(const Engine::Color& _color, float _turn, float _rise,
                            std::function<void()> _onComplete)
{
    animationSequence = Engine::Tweens::NewSequence();
    // Colour, turn and rise all start at 0 and last equally long, so the callback finds them
    // finished.
    animationSequence.Insert(0.0f, Engine::Tweens::To<Engine::Color>([this] { return currenfColor; },
                                                                     [this](Engine::Color _value)
                                                                     {
                                                                         currenfColor = _value;
                                                                         RefreshColor();
                                                                     },
                                                                     _color, APPARITION_DURATION));
    animationSequence.Insert(0.0f, SpinTo(rotation + _turn, APPARITION_DURATION));
    animationSequence.Insert(
        0.0f, Engine::Tweens::LocalMoveZ(GetTransform(), _rise, APPARITION_DURATION).SetRelative());
    animationSequence.OnComplete(std::move(_onComplete));
    animationSequence.SetLink(this);
}

void BouncingArrow::Show()
{
    if (!isHidden)
        return;
    rotationTween.Kill();
    bouncingTween.Kill();
    Engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.GetLocalPosition();
    // Lifted first, then lowered by the same offset: with the default values, from 0.001 up to
    // 0.002 and back to 0.001.
    position.z += apparitionOffset;
    transform.SetLocalPosition(position);
    animationSequence.Kill(true);
    // It drops in from above, turning half a turn as it appears.
    Animate(shownColor, 180.0f, -apparitionOffset, [this] { Idle(); });
    isHidden = false;
}

void BouncingArrow::Hide()
{
    if (isHidden)
        return;
    rotationTween.Kill();
    bouncingTween.Kill();
    // An unfinished show must not reach its callback, or Idle would start the loops again during
    // the hide.
    animationSequence.Kill();
    Animate(hiddenColor, -180.0f, apparitionOffset, [this] { Reset(); });
    isHidden = true;
}

void BouncingArrow::Reset()
{
    isHidden = true;
    currenfColor = hiddenColor;
    RefreshColor();
    GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, upInitialValue));
}

void BouncingArrow::Idle()
{
    rotationTween.Kill();
    bouncingTween.Kill();
    // Linear and exactly 360 degrees, so the jump back at each restart cannot be seen: 180 and 540
    // look the same.
    rotationTween = SpinTo(rotation + 360.0f, 2.0f)
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1, Engine::LoopType::Restart)
                        .SetLink(this);
    bouncingTween = Engine::Tweens::LocalMoveZ(GetTransform(), upOffset, 0.5f)
                        .SetRelative()
                        .SetEase(Engine::Ease::OutCubic)
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetLink(this);
}

} // namespace Brindell::Zintar2::Game
