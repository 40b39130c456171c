// The common part of the collectible views: ownership from the profile, the padlock, the touch flash.
#include "game/app/collectibles/AbstractCollectible.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::App
{
namespace
{
float FlashAlpha(const Engine::MeshRenderer* _flash)
{
    // A flash whose block holds no colour yet counts as white, so its alpha reads as 1.
    return _flash->PropertyBlock().GetVector("_Color", glm::vec4(1.0f)).a;
}

void SetFlash(Engine::MeshRenderer* _flash, float _alpha)
{
    Engine::MaterialPropertyBlock block;
    // The current block is read first, so that writing the colour keeps the other values set on
    // the renderer.
    _flash->GetPropertyBlock(block);
    block.SetVector("_Color", glm::vec4(1.0f, 1.0f, 1.0f, _alpha));
    _flash->SetPropertyBlock(block);
}
} // namespace

bool AbstractCollectible::IsUnlocked() const
{
    // Without a profile or a definition the answer is false, so such a view is treated as locked
    // and Init gives it the padlock.
    const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    return profile != nullptr && definition != nullptr && profile->IsOwningCollectible(definition->Id());
}

bool AbstractCollectible::IsSelected() const
{
    const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    return profile != nullptr && definition != nullptr && profile->IsCollectibleSelected(definition);
}

int AbstractCollectible::DiamondsPrice() const
{
    return definition != nullptr ? definition->DiamondsPrice() : 0;
}

void AbstractCollectible::Init(const Definitions::CollectibleDefinition* _definition)
{
    ItemViz::Init(_definition);
    // At scale zero the flash stays invisible until the first touch.
    if (touchFeedback != nullptr)
        touchFeedback->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Lock is virtual, so a derived view also puts on its own locked look here.
    if (!IsUnlocked())
        Lock();
}

void AbstractCollectible::Lock()
{
    // A view locked twice keeps one padlock.
    if (lockObject != nullptr || !lockTemplate)
        return;
    lockObject = lockTemplate(*this);
    // When the template makes nothing, lockObject stays null and a later Lock tries again.
    if (lockObject == nullptr)
        return;
    lockObject->GetTransform().SetParent(&GetTransform(), false);
    lockObject->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void AbstractCollectible::Unlock()
{
    if (lockObject == nullptr)
        return;
    Engine::Object::Destroy(lockObject);
    // Clearing the pointer makes a second Unlock harmless and lets a later Lock create a new
    // padlock.
    lockObject = nullptr;
}

void AbstractCollectible::OnClickedFeedback()
{
    if (touchFeedback == nullptr)
        return;
    Engine::MeshRenderer* flash = touchFeedback;
    // The flash goes back to full alpha and no size before the new sequence is built, because the
    // fade reads its starting alpha from the renderer.
    SetFlash(flash, 1.0f);
    flash->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // A quick second touch ends the flash still running, so that two sequences don't write the
    // same alpha and scale.
    feedbackSequence.Kill();
    feedbackSequence = Engine::Tweens::NewSequence();
    // Both tweens are inserted at time 0 and run side by side: within 0.45 seconds the flash grows
    // from scale 0 to 2.5 while its alpha falls from 1 to 0.
    feedbackSequence
        .Insert(0.0f,
                Engine::Tweens::To<float>([flash] { return FlashAlpha(flash); },
                                          [flash](float _alpha) { SetFlash(flash, _alpha); }, 0.0f, 0.45f)
                    .SetEase(Engine::Ease::OutCubic))
        .Insert(0.0f,
                Engine::Tweens::Scale(flash->GetTransform(), 2.5f, 0.45f).SetEase(Engine::Ease::OutCubic))
        .SetLink(this);
}

void AbstractCollectible::WriteFloat(const std::vector<Engine::MeshRenderer*>& _renderers,
                                     const std::string& _name, float _value)
{
    Engine::MaterialPropertyBlock block;
    for (Engine::MeshRenderer* renderer : _renderers)
    {
        if (renderer == nullptr)
            continue;
        // The one block is refilled from each renderer before the write, so each keeps its own
        // other values.
        renderer->GetPropertyBlock(block);
        block.SetFloat(_name, _value);
        renderer->SetPropertyBlock(block);
    }
}

void AbstractCollectible::OnDestroy()
{
    // The sequence's callbacks hold a bare pointer to the flash, so it is stopped before the view
    // goes away.
    feedbackSequence.Kill();
    ItemViz::OnDestroy();
}

} // namespace Brindell::Zintar2::App
