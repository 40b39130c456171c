// A character collectible: the figure the player runs with in play, idling on its stand. While it is not
// owned the figure is drawn as a dark silhouette (the character shader's locked look), which melts back
// into its colours over a second when it is bought.
#pragma once

#include "game/app/collectibles/AbstractCollectible.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Brindell::Zintar2::Character
{
class MainCharacterController;
}

namespace Brindell::Zintar2::App
{

class CollectibleCharacter : public AbstractCollectible
{
  public:
    // Every part of the figure: the locked look is written into each.
    std::vector<Engine::MeshRenderer*> skinnedMeshRenderer;
    Character::MainCharacterController* mainCharacter = nullptr;

    Character::MainCharacterController* MainCharacter() const { return mainCharacter; }
    float BlendFactor() const { return blendFactor; }
    // 1 is the locked look, 0 the figure as in play.
    void SetLockBlend(float _factor);
    void Lock() override;
    void Unlock() override;

  protected:
    void OnDestroy() override;

  private:
    Engine::MaterialPropertyBlock materialPropertyBlock;
    float blendFactor = 0.0f;
    Engine::Tween blendTween;
};

} // namespace Brindell::Zintar2::App
