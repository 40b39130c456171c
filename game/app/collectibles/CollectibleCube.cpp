/*
 * Keeps the cube's blend value and its renderer in step: locking sets it at once, unlocking eases
 * it away after the padlock is removed.
 */
#include "game/app/collectibles/CollectibleCube.h"

#include "engine/tween/Tweens.h"

namespace Brindell::Zintar2::App
{

void CollectibleCube::SetLockBlend(float _factor)
{
    blendFactor = _factor;
    // WriteFloat skips a null renderer, so a view without a cube only remembers the value.
    WriteFloat({cubeRenderer}, BLEND_FACTOR, _factor);
}

void CollectibleCube::Lock()
{
    AbstractCollectible::Lock();
    blendTween.Kill();
    SetLockBlend(1.0f);
}

void CollectibleCube::Unlock()
{
    AbstractCollectible::Unlock();
    blendTween.Kill();
    blendTween =
        Engine::Tweens::Float(blendFactor, 0.0f, 1.0f, [this](float _factor) { SetLockBlend(_factor); });
    blendTween.SetLink(this);
}

void CollectibleCube::OnDestroy()
{
    blendTween.Kill();
    AbstractCollectible::OnDestroy();
}

} // namespace Brindell::Zintar2::App
