/*
 * Lays one tint over the picture and its companion renderers, and moves it between the locked and
 * the normal look. Lock and Unlock first let the base class handle the padlock, then stop any
 * running fade; Lock sets the dark tint at once, while Unlock fades from the present tint.
 */
#include "game/app/collectibles/CollectibleBackground.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Brindell::Zintar2::App
{

std::shared_ptr<Engine::Texture> CollectibleBackground::Texture() const
{
    return spriteRenderer != nullptr ? spriteRenderer->PropertyBlock().GetTexture("_MainTex") : nullptr;
}

const Definitions::CollectibleBackgroundDefinition* CollectibleBackground::BackgroundDefinition() const
{
    // Null when there is no definition or it is of another kind.
    return dynamic_cast<const Definitions::CollectibleBackgroundDefinition*>(definition);
}

void CollectibleBackground::SetTint(const Engine::Color& _tint)
{
    // The tint is remembered because the fade in Unlock starts from it.
    tint = _tint;
    Engine::MaterialPropertyBlock block;
    auto write = [&](Engine::MeshRenderer* _renderer)
    {
        if (_renderer == nullptr)
            return;
        _renderer->GetPropertyBlock(block);
        // Only red, green and blue change; each renderer keeps its own alpha, or gets 1 if it had
        // no colour.
        const float alpha = block.GetVector("_Color", glm::vec4(1.0f)).a;
        block.SetVector("_Color", glm::vec4(_tint.r, _tint.g, _tint.b, alpha));
        _renderer->SetPropertyBlock(block);
    };
    write(spriteRenderer);
    for (Engine::MeshRenderer* renderer : tintedRenderers)
        write(renderer);
}

void CollectibleBackground::Lock()
{
    AbstractCollectible::Lock();
    // A fade left running would write over the dark tint on its next step.
    tintTween.Kill();
    SetTint(LOCKED_TINT);
}

void CollectibleBackground::Unlock()
{
    AbstractCollectible::Unlock();
    tintTween.Kill();
    tintTween = Engine::Tweens::To<Engine::Color>([this] { return tint; },
                                                  [this](Engine::Color _tint) { SetTint(_tint); },
                                                  Engine::Color::White(), 1.0f);
    tintTween.SetLink(this);
}

void CollectibleBackground::OnDestroy()
{
    tintTween.Kill();
    AbstractCollectible::OnDestroy();
}

} // namespace Brindell::Zintar2::App
