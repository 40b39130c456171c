// A burst of small pictures thrown out from the middle of an element, slowing and fading as they go:
// the sparkles of a collected reward or a lit star. Bursts can repeat a few times in a row.
#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

#include <optional>
#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class UiParticleBurst : public Engine::UI::UIComponent
{
  public:
    int count = 24;
    // How many bursts one Play throws, a fifth of a second apart.
    int cycleCount = 1;
    float lifetime = 0.8f;
    float speed = 700.0f; // canvas units per second at the start
    float size = 36.0f;
    // Over its life a particle goes from the start colour toward the end colour, then fades out.
    Engine::Color startColor{1.0f, 0.85f, 0.3f, 1.0f};
    Engine::Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<Engine::UI::Sprite> sprite;

    void Play();
    // No more bursts; the particles in the air live out their time.
    void Stop();
    // Every particle gone at once.
    void Clear();
    bool IsPlaying() const { return !particles.empty() || pendingBursts > 0; }

    void Update() override;

  private:
    struct Particle
    {
        Engine::UI::UIElement* element = nullptr;
        glm::vec2 velocity{0.0f};
        float age = 0.0f;
    };
    void Emit();

    std::vector<Particle> particles;
    int pendingBursts = 0;
    float nextBurst = 0.0f;
};

} // namespace Brindell::Zintar2::FrontEnd
