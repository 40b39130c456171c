// A background collectible: the particle that drifts over the backdrop, shown large on a card with a few
// small copies around it. Its picture is the texture the backdrop's particles take when it is chosen.
// While it is not owned the card is tinted dark; bought, the tint fades back to white over a second.
#pragma once

#include "game/app/collectibles/AbstractCollectible.h"

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine
{
class Texture;
}
namespace Brindell::Zintar2::Definitions
{
class CollectibleBackgroundDefinition;
}

namespace Brindell::Zintar2::App
{

class CollectibleBackground : public AbstractCollectible
{
  public:
    static constexpr Engine::Color LOCKED_TINT{0.255f, 0.255f, 0.255f, 1.0f};

    // The background's picture; the card and the small copies take the same tint.
    Engine::MeshRenderer* spriteRenderer = nullptr;
    std::vector<Engine::MeshRenderer*> tintedRenderers;

    std::shared_ptr<Engine::Texture> Texture() const;
    const Definitions::CollectibleBackgroundDefinition* BackgroundDefinition() const;
    Engine::Color Tint() const { return tint; }
    void Lock() override;
    void Unlock() override;

  protected:
    void OnDestroy() override;

  private:
    void SetTint(const Engine::Color& _tint);

    Engine::Color tint = Engine::Color::White();
    Engine::Tween tintTween;
};

} // namespace Brindell::Zintar2::App
