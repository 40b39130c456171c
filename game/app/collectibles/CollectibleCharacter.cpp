/*
 * Drives the locked look of the figure through one blend value that is written into each of its
 * renderers. Lock jumps to 1 and Unlock runs down to 0, both after the base class has dealt with
 * the padlock.
 */
#include "game/app/collectibles/CollectibleCharacter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Brindell::Zintar2::App
{

void CollectibleCharacter::SetLockBlend(float _factor)
{
    blendFactor = _factor;
    for (Engine::MeshRenderer* renderer : skinnedMeshRenderer)
    {
        if (renderer == nullptr)
            continue;
        renderer->GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetFloat(BLEND_FACTOR, _factor);
        renderer->SetPropertyBlock(materialPropertyBlock);
    }
}

void CollectibleCharacter::Lock()
{
    AbstractCollectible::Lock();
    // An unlock still fading would pull the value back towards 0.
    blendTween.Kill();
    SetLockBlend(1.0f);
}

void CollectibleCharacter::Unlock()
{
    AbstractCollectible::Unlock();
    blendTween.Kill();
    // Starts from the current blend, so an interrupted change doesn't jump.
    blendTween =
        Engine::Tweens::Float(blendFactor, 0.0f, 1.0f, [this](float _factor) { SetLockBlend(_factor); });
    blendTween.SetLink(this);
}

void CollectibleCharacter::OnDestroy()
{
    blendTween.Kill();
    AbstractCollectible::OnDestroy();
}

} // namespace Brindell::Zintar2::App
