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
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(rotation), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void BouncingArrow::RefreshColor()
{
    if (meshRenderer == nullptr)
        return;
    meshRenderer->GetPropertyBlock(materialPropertyBlock);
    materialPropertyBlock.SetColor("_BaseColor", currenfColor);
    materialPropertyBlock.SetColor("_EmissionColor", currenfColor);
    meshRenderer->SetPropertyBlock(materialPropertyBlock);
}

void BouncingArrow::Show()
{
    if (!isHidden)
        return;
    rotationTween.Kill();
    bouncingTween.Kill();
    Engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.GetLocalPosition();
    position.z += apparitionOffset;
    transform.SetLocalPosition(position);
    animationSequence.Kill(true);

    animationSequence = Engine::Tweens::NewSequence();
    animationSequence.Insert(0.0f, Engine::Tweens::To<Engine::Color>([this] { return currenfColor; },
                                                                     [this](Engine::Color _color)
                                                                     {
                                                                         currenfColor = _color;
                                                                         RefreshColor();
                                                                     },
                                                                     shownColor, APPARITION_DURATION));
    animationSequence.Insert(0.0f, Engine::Tweens::To<float>([this] { return rotation; },
                                                             [this](float _angle)
                                                             {
                                                                 rotation = _angle;
                                                                 ApplySpin();
                                                             },
                                                             rotation + 180.0f, APPARITION_DURATION));
    animationSequence.Insert(
        0.0f, Engine::Tweens::LocalMoveZ(transform, -apparitionOffset, APPARITION_DURATION).SetRelative());
    animationSequence.OnComplete([this] { Idle(); });
    animationSequence.SetLink(this);
    isHidden = false;
}

void BouncingArrow::Hide()
{
    if (isHidden)
        return;
    rotationTween.Kill();
    bouncingTween.Kill();
    animationSequence.Kill();

    Engine::Transform& transform = GetTransform();
    animationSequence = Engine::Tweens::NewSequence();
    animationSequence.Insert(0.0f, Engine::Tweens::To<Engine::Color>([this] { return currenfColor; },
                                                                     [this](Engine::Color _color)
                                                                     {
                                                                         currenfColor = _color;
                                                                         RefreshColor();
                                                                     },
                                                                     hiddenColor, APPARITION_DURATION));
    animationSequence.Insert(0.0f, Engine::Tweens::To<float>([this] { return rotation; },
                                                             [this](float _angle)
                                                             {
                                                                 rotation = _angle;
                                                                 ApplySpin();
                                                             },
                                                             rotation - 180.0f, APPARITION_DURATION));
    animationSequence.Insert(
        0.0f, Engine::Tweens::LocalMoveZ(transform, apparitionOffset, APPARITION_DURATION).SetRelative());
    animationSequence.OnComplete([this] { Reset(); });
    animationSequence.SetLink(this);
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
    rotationTween = Engine::Tweens::To<float>([this] { return rotation; },
                                              [this](float _angle)
                                              {
                                                  rotation = _angle;
                                                  ApplySpin();
                                              },
                                              rotation + 360.0f, 2.0f)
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
