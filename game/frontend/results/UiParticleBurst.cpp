/*
 * Play only arms a countdown; Update does the rest, throwing the pending bursts and then moving,
 * tinting and removing every live particle. Each particle is a child element created in Emit and
 * paired with its velocity and age in one list, so element and list entry must be removed
 * together.
 */
#include "game/frontend/results/UiParticleBurst.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RadialImage.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
constexpr float BURST_GAP = 0.2f;
}

void UiParticleBurst::Play()
{
    // A cycle count of zero or less still gives one burst.
    pendingBursts = std::max(1, cycleCount);
    // A zero wait makes the next Update emit at once.
    nextBurst = 0.0f;
}

void UiParticleBurst::Stop()
{
    pendingBursts = 0;
}

void UiParticleBurst::Clear()
{
    // Children are destroyed first, while the list still holds their pointers.
    for (Particle& particle : particles)
        Element().DestroyChild(*particle.element);
    particles.clear();
    pendingBursts = 0;
}

void UiParticleBurst::Emit()
{
    for (int i = 0; i < count; ++i)
    {
        Engine::UI::UIElement& element = Element().AddChild("Particle");
        const float scale = Engine::Random::Range(0.5f, 1.0f);
        element.rect.sizeDelta = glm::vec2(size * scale);
        auto& image = element.AddComponent<Engine::UI::RadialImage>();
        image.sprite = sprite;
        image.color = startColor;
        image.raycastTarget = false;
        image.rotation = Engine::Random::Range(0.0f, 90.0f);
        // A full turn in radians, so sparkles leave in any direction.
        const float angle = Engine::Random::Range(0.0f, 6.2831853f);
        const float launch = speed * Engine::Random::Range(0.45f, 1.0f);
        particles.push_back({&element, glm::vec2(std::cos(angle), std::sin(angle)) * launch, 0.0f});
    }
}

void UiParticleBurst::Update()
{
    const float delta = Engine::Time::deltaTime;
    if (pendingBursts > 0)
    {
        // At most one burst per update, even after a long frame.
        nextBurst -= delta;
        if (nextBurst <= 0.0f)
        {
            Emit();
            --pendingBursts;
            nextBurst = BURST_GAP;
        }
    }
    for (auto particle = particles.begin(); particle != particles.end();)
    {
        particle->age += delta;
        const float life = particle->age / lifetime;
        if (life >= 1.0f)
        {
            Element().DestroyChild(*particle->element);
            // erase returns the following particle, so the loop must not step again.
            particle = particles.erase(particle);
            continue;
        }
        // A strong drag: the sparkles fly out fast and hang before they fade.
        particle->velocity *= std::exp(-3.5f * delta);
        // Velocity was scaled by an exponential of the time step, so the slowing hardly depends on
        // frame rate: after 0.2 s about half the speed is left.
        particle->element->rect.anchoredPosition += particle->velocity * delta;
        if (auto* image = particle->element->GetComponent<Engine::UI::RadialImage>())
        {
            // The end colour is reached at 85% of life. Alpha holds at 1 until 70%, then falls
            // evenly: at 85% it is 0.5.
            const float blend = std::min(1.0f, life / 0.85f);
            image->color = {startColor.r + (endColor.r - startColor.r) * blend,
                            startColor.g + (endColor.g - startColor.g) * blend,
                            startColor.b + (endColor.b - startColor.b) * blend,
                            life < 0.7f ? 1.0f : 1.0f - (life - 0.7f) / 0.3f};
            image->rotation += 120.0f * delta;
        }
        ++particle;
    }
}

} // namespace Brindell::Zintar2::FrontEnd
