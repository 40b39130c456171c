// A particle effect on a scene object: particles born at a steady rate inside a box, drifting with a
// speed, a spin and gravity, growing in and fading out over their life, drawn as textured quads in one
// batch. In world space the quads face the camera; in screen space the box and the speeds are fractions
// of the screen (a backdrop's drifting dust). The game's code also reads its cycle duration and looping.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ClonableComponent.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class ParticleSystem : public ClonableComponent<ParticleSystem>
{
  public:
    enum class Space
    {
        World,  // positions in the object's frame, quads facing the camera
        Screen, // x and y in 0..1 of the screen (from the bottom left), sizes in screen heights
    };

    // One emission cycle, in seconds, and whether it starts again.
    float duration = 1.0f;
    bool looping = false;

    Space space = Space::World;
    float rateOverTime = 10.0f;
    int maxParticles = 256;
    // Ranges drawn uniformly for each particle: life (s), speed along the direction (units/s), size
    // (units), spin (degrees/s).
    glm::vec2 lifetime{2.0f, 3.0f};
    glm::vec2 speed{0.5f, 1.0f};
    glm::vec2 size{0.1f, 0.2f};
    glm::vec2 spin{0.0f, 0.0f};
    // Where particles are born: a box around the object's origin (or in screen fractions).
    glm::vec3 boxCentre{0.0f};
    glm::vec3 boxSize{1.0f, 1.0f, 0.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadDegrees = 20.0f;
    glm::vec3 gravity{0.0f};
    // A side-to-side sway of this many units at this many cycles a second: dust in still air.
    float swayAmplitude = 0.0f;
    float swayFrequency = 0.2f;
    Color startColor = Color::White();
    // Shares of the life spent fading in and fading out.
    float fadeIn = 0.2f;
    float fadeOut = 0.3f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    // Seconds simulated at once when it starts playing, so that it never starts empty.
    float prewarmSeconds = 0.0f;
    // Drawn before the scene (negative) or after it (zero and above), in this order.
    int sortingOrder = 0;
    std::uint32_t seed = 12345u;

    void SetSharedMaterial(std::shared_ptr<const Material> _material) { m_material = std::move(_material); }
    const Material* GetSharedMaterial() const { return m_material.get(); }
    void GetPropertyBlock(MaterialPropertyBlock& _block) const { _block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& _block) { m_block = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }

    void Play();
    void Stop(); // no new particles; the living ones live on
    void Clear();
    bool IsPlaying() const { return m_playing; }
    int AliveCount() const { return static_cast<int>(m_particles.size()); }
    // Advances every particle and the emission by _seconds.
    void Simulate(float _seconds);

    // The batch of quads: screen space in pixels of a _width x _height target; world space facing a camera
    // with those right and up vectors, through _toWorld (the object's matrix and any presentation).
    const Mesh& BuildScreenMesh(int _width, int _height) const;
    const Mesh& BuildWorldMesh(const glm::mat4& _toWorld, const glm::vec3& _cameraRight,
                               const glm::vec3& _cameraUp) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Particle
    {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float sway;
    };

    float Random01();
    float Range(const glm::vec2& _range) { return _range.x + (_range.y - _range.x) * Random01(); }
    void Emit();
    void AppendQuad(std::vector<Vertex>& _vertices, std::vector<std::uint32_t>& _indices,
                    const glm::vec3& _centre, const glm::vec3& _right, const glm::vec3& _up, float _rotation,
                    const Color& _color) const;
    Color ColorAt(const Particle& _particle) const;

    std::shared_ptr<const Material> m_material;
    MaterialPropertyBlock m_block;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_emitDebt = 0.0f;
    float m_cycleTime = 0.0f;
    std::uint32_t m_state = 0;
    // The batch is rebuilt each frame into one mesh of the system's own; a copy makes its own.
    struct Batch
    {
        Batch() = default;
        Batch(const Batch&) {}
        Batch& operator=(const Batch&) { return *this; }
        std::unique_ptr<Mesh> mesh;
    };
    mutable Batch m_batch;
    Mesh& BatchMesh() const;
};

} // namespace Engine
