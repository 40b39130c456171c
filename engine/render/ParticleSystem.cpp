/*
 * Simulates particles on the CPU and turns the living ones into textured quads. Awake may start
 * the effect, Update hands the frame's time to Simulate, and Simulate moves the particles, drops
 * the expired and calls Emit for each whole particle owed. Both Build methods leave the particles
 * untouched and refill one shared mesh, so a returned reference shows new contents after the next
 * build of either kind.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

Mesh& ParticleSystem::BatchMesh() const
{
    // Made at the first build. A copied system starts without a mesh, so two systems do not
    // overwrite each other's quads.
    if (m_batch.mesh == nullptr)
    {
        m_batch.mesh = std::make_unique<Mesh>();
        m_batch.mesh->name = "Particles";
        m_batch.mesh->dynamic = true;
    }
    return *m_batch.mesh;
}

void ParticleSystem::Awake()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update()
{
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

float ParticleSystem::Random01()
{
    // xorshift32: the same particles on every platform, and no shared generator disturbed.
    if (m_state == 0)
        m_state = seed != 0 ? seed : 1u;
    // From a non-zero state these shifts never reach zero, so the seed is read at the first draw
    // alone. Changing it later, or calling Clear, does not restart the sequence.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The upper 24 bits over 2^24 give a value from 0 up to but not including 1, which a float
    // holds exactly.
    return static_cast<float>(m_state >> 8) / 16777216.0f;
}

void ParticleSystem::Play()
{
    // Playing again while already playing neither restarts the cycle nor repeats the warm-up.
    if (m_playing)
        return;
    // Set before the warm-up, because Simulate emits nothing while stopped. A warm-up of 0.25 s
    // runs as steps of 0.1, 0.1 and 0.05.
    m_playing = true;
    m_cycleTime = 0.0f;
    // The warm-up runs in steps, as the frames would have.
    for (float warmed = 0.0f; warmed < prewarmSeconds; warmed += 0.1f)
        Simulate(std::min(0.1f, prewarmSeconds - warmed));
}

void ParticleSystem::Stop()
{
    m_playing = false;
}

void ParticleSystem::Clear()
{
    // Leaves the playing flag and the cycle time alone, so a playing system goes on emitting.
    m_particles.clear();
    m_emitDebt = 0.0f;
}

void ParticleSystem::Emit()
{
    // At the cap the birth is skipped, yet Simulate still pays off its debt, so no burst follows
    // when room appears.
    if (static_cast<int>(m_particles.size()) >= maxParticles)
        return;
    Particle particle;
    particle.position = boxCentre + (glm::vec3(Random01(), Random01(), Random01()) - 0.5f) * boxSize;
    // A direction within the spread cone, turned about the axis by a random angle.
    glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    // Uniform in the angle itself: a spread of 20 tilts by 0 to 20 degrees away from the axis.
    const float tilt = glm::radians(spreadDegrees) * Random01();
    const float turn = glm::two_pi<float>() * Random01();
    // The cross product needs a helper that is not parallel to the axis, or there would be a zero
    // vector to normalise. Z serves until the axis leans close to it, then X.
    glm::vec3 side = std::abs(axis.z) < 0.9f ? glm::normalize(glm::cross(axis, glm::vec3(0, 0, 1)))
                                             : glm::normalize(glm::cross(axis, glm::vec3(1, 0, 0)));
    // On screen the side is the axis turned a quarter within the picture: (0, 1, 0) gives (-1, 0,
    // 0). The tiny offset keeps the length above zero when the axis points along z.
    if (space == Space::Screen)
        side = glm::normalize(glm::vec3(-axis.y, axis.x, 0.0f) + glm::vec3(1e-6f, 0.0f, 0.0f));
    const glm::vec3 other = glm::cross(axis, side);
    const glm::vec3 heading =
        space == Space::Screen
            ? axis * std::cos(tilt) + side * std::sin(tilt) * (turn < glm::pi<float>() ? 1.0f : -1.0f)
            : axis * std::cos(tilt) + (side * std::cos(turn) + other * std::sin(turn)) * std::sin(tilt);
    particle.velocity = heading * Range(speed);
    particle.age = 0.0f;
    // The floor keeps ColorAt from dividing by zero.
    particle.lifetime = std::max(Range(lifetime), 0.01f);
    particle.size = Range(size);
    particle.rotation = 360.0f * Random01();
    particle.spin = Range(spin);
    particle.sway = glm::two_pi<float>() * Random01();
    m_particles.push_back(particle);
}

void ParticleSystem::Simulate(float _seconds)
{
    if (_seconds <= 0.0f)
        return;
    for (Particle& particle : m_particles)
    {
        // Velocity is updated before position, so gravity already counts in the step that applies
        // it.
        particle.age += _seconds;
        particle.velocity += gravity * _seconds;
        particle.position += particle.velocity * _seconds;
        particle.rotation += particle.spin * _seconds;
    }
    // Removed as soon as the age reaches the lifetime, so the fraction of life seen by ColorAt
    // stays below 1.
    std::erase_if(m_particles, [](const Particle& _particle) { return _particle.age >= _particle.lifetime; });
    if (!m_playing)
        return;
    m_cycleTime += _seconds;
    // The step that passes the duration emits nothing: with a duration of 1 and steps of 0.4,
    // births happen at 0.4 and 0.8, and the third step stops.
    if (!looping && m_cycleTime > duration)
    {
        m_playing = false;
        return;
    }
    // The fraction carries over between steps, so the rate holds at any frame length: 10 a second
    // at 60 frames a second adds about 0.17 a frame, a birth every sixth frame or so.
    m_emitDebt += rateOverTime * _seconds;
    while (m_emitDebt >= 1.0f)
    {
        Emit();
        m_emitDebt -= 1.0f;
    }
}

Color ParticleSystem::ColorAt(const Particle& _particle) const
{
    const float life = _particle.age / _particle.lifetime;
    float alpha = 1.0f;
    // With fades of 0.2 and 0.3, a life of 0.1 gives 0.5 and a life of 0.85 gives 0.15 / 0.3 =
    // 0.5. Where the two overlap, the smaller wins. A zero share skips its division.
    if (fadeIn > 0.0f && life < fadeIn)
        alpha = life / fadeIn;
    if (fadeOut > 0.0f && life > 1.0f - fadeOut)
        alpha = std::min(alpha, (1.0f - life) / fadeOut);
    Color color = startColor;
    color.a *= std::clamp(alpha, 0.0f, 1.0f);
    return color;
}

void ParticleSystem::AppendQuad(std::vector<Vertex>& _vertices, std::vector<std::uint32_t>& _indices,
                                const glm::vec3& _centre, const glm::vec3& _right, const glm::vec3& _up,
                                float _rotation, const Color& _color) const
{
    const float angle = glm::radians(_rotation);
    // The vectors passed in are half the quad's sides, so corners at -1 and 1 span the full size;
    // a positive angle turns right towards up.
    const glm::vec3 right = _right * std::cos(angle) + _up * std::sin(angle);
    const glm::vec3 up = _up * std::cos(angle) - _right * std::sin(angle);
    // Indices count from the vertices already in the batch, so this must be read before the four
    // corners are added.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& corner : corners)
    {
        Vertex vertex;
        vertex.position = _centre + right * corner.x + up * corner.y;
        vertex.uv = (corner + 1.0f) * 0.5f;
        vertex.color = glm::vec4(_color.r, _color.g, _color.b, _color.a);
        _vertices.push_back(vertex);
    }
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

const Mesh& ParticleSystem::BuildScreenMesh(int _width, int _height) const
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(m_particles.size() * 4);
    indices.reserve(m_particles.size() * 6);
    const glm::vec3 scale(static_cast<float>(_width), static_cast<float>(_height), 0.0f);
    for (const Particle& particle : m_particles)
    {
        // Sizes and sway use the height on both axes, which keeps quads square on a wide target: a
        // size of 0.1 at 1080 pixels gives a half side of 54.
        const float half = particle.size * static_cast<float>(_height) * 0.5f;
        glm::vec3 centre = particle.position * scale;
        centre.x += std::sin(particle.sway + particle.age * swayFrequency * glm::two_pi<float>()) *
                    swayAmplitude * static_cast<float>(_height);
        AppendQuad(vertices, indices, centre, glm::vec3(half, 0, 0), glm::vec3(0, half, 0), particle.rotation,
                   ColorAt(particle));
    }
    BatchMesh().Set(std::move(vertices), std::move(indices));
    return BatchMesh();
}

const Mesh& ParticleSystem::BuildWorldMesh(const glm::mat4& _toWorld, const glm::vec3& _cameraRight,
                                           const glm::vec3& _cameraUp) const
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(m_particles.size() * 4);
    indices.reserve(m_particles.size() * 6);
    for (const Particle& particle : m_particles)
    {
        const float half = particle.size * 0.5f;
        glm::vec3 local = particle.position;
        // The sway moves the drawn centre and not the stored position, so it cannot build up. It
        // is added before _toWorld and therefore follows the object's own x axis.
        local.x +=
            std::sin(particle.sway + particle.age * swayFrequency * glm::two_pi<float>()) * swayAmplitude;
        const glm::vec3 centre(_toWorld * glm::vec4(local, 1.0f));
        // The camera's vectors bypass _toWorld, so scaling the object spreads the particles
        // without enlarging them.
        AppendQuad(vertices, indices, centre, _cameraRight * half, _cameraUp * half, particle.rotation,
                   ColorAt(particle));
    }
    BatchMesh().Set(std::move(vertices), std::move(indices));
    return BatchMesh();
}

} // namespace Engine
