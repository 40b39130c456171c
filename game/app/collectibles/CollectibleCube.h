// A cube collectible: the playfield cube in that look, small and turned to show three faces. While it is
// not owned it is dimmed (the cube shader's locked look) under its padlock, and brightens over a second
// once bought.
#pragma once

#include "game/app/collectibles/AbstractCollectible.h"

#include "engine/tween/Tween.h"

namespace Brindell::Zintar2::App
{

class CollectibleCube : public AbstractCollectible
{
  public:
    Engine::MeshRenderer* cubeRenderer = nullptr;

    float BlendFactor() const { return blendFactor; }
    void SetLockBlend(float _factor);
    void Lock() override;
    void Unlock() override;

  protected:
    void OnDestroy() override;

  private:
    float blendFactor = 0.0f;
    Engine::Tween blendTween;
};

} // namespace Brindell::Zintar2::App
