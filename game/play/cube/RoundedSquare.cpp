/*
 * Builds a six-point square path in the z plane, hands it to the line renderer and turns a share
 * of its length into a point on it. CreateSquare fills the points and the total length that
 * GetCurrentPoint relies on, so it has to run first, directly or through SetSize. Changes to
 * startX, endX, zPos or loop reach the path only when it runs again.
 */
#include "game/play/cube/RoundedSquare.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Brindell::Zintar2::Game
{

namespace
{
glm::vec3 MoveTowards(const glm::vec3& _from, const glm::vec3& _to, float _distance)
{
    const glm::vec3 delta = _to - _from;
    const float length = glm::length(delta);
    if (_distance <= 0.0f)
        return _from; // a share below the path's start stays on the path
    // Also covers a zero length, which would otherwise divide by zero below.
    if (length <= _distance)
        return _to;
    return _from + delta / length * _distance;
}
} // namespace

Engine::LineRendererComponent* RoundedSquare::LineRenderer()
{
    // Looked up on first use and kept. A failed lookup is not remembered, so the next call tries
    // again.
    if (lineRenderer == nullptr)
        lineRenderer = GetComponent<Engine::LineRendererComponent>();
    return lineRenderer;
}

void RoundedSquare::SetFillAmount(float _fillAmount)
{
    fillAmount = _fillAmount;
    SetCompletion(_fillAmount);
}

void RoundedSquare::SetSize(float _size)
{
    size = _size;
    CreateSquare();
}

void RoundedSquare::SetWidth(float _width)
{
    width = _width;
    if (Engine::LineRendererComponent* line = LineRenderer())
        line->line.widthMultiplier = _width;
}

void RoundedSquare::SetCompletion(float _completion)
{
    Engine::LineRendererComponent* line = LineRenderer();
    if (line == nullptr)
        return;
    Engine::MaterialPropertyBlock block;
    // Reads the current block first so that other properties in it survive the write.
    line->GetPropertyBlock(block);
    // The material gets the raw value, while the drawn range below is clamped: 0.25 draws from
    // 0.75 to 1, and 0 draws nothing.
    block.SetFloat("_Progress", _completion);
    line->SetPropertyBlock(block);
    // The elapsed share runs from the marker (at 1 - completion along the path) to the path's end.
    line->drawnFrom = 1.0f - std::clamp(_completion, 0.0f, 1.0f);
    line->drawnTo = 1.0f;
}

void RoundedSquare::CreateSquare()
{
    const float h = size / 2.0f;
    // Runs from the bottom edge to the right, up, left and back down. With size 2 and the default
    // ends, the x values on the bottom edge are -0.1 and 0.1.
    positions = {glm::vec3(size * startX - h, -h, zPos),
                 glm::vec3(h, -h, zPos),
                 glm::vec3(h, h, zPos),
                 glm::vec3(-h, h, zPos),
                 glm::vec3(-h, -h, zPos),
                 glm::vec3(size * endX - h, -h, zPos)};
    if (Engine::LineRendererComponent* line = LineRenderer())
    {
        line->line.loop = loop;
        line->line.points.assign(positions.begin(), positions.end());
    }
    totalDistance = ComputeLength();
}

float RoundedSquare::ComputeLength() const
{
    float length = 0.0f;
    for (int i = 0; i + 1 < POINT_COUNT; ++i)
        length += glm::distance(positions[i], positions[i + 1]);
    // For the default square the five segments add up to 8.2 and the closing one adds 0.2, giving
    // 8.4.
    if (loop)
        length += glm::distance(positions[POINT_COUNT - 1], positions[0]);
    return length;
}

glm::vec3 RoundedSquare::GetCurrentPoint(float _percent) const
{
    // Walks the segments until the target length falls inside one. On the default square 0.25
    // gives 2.1; the first segment uses 1.1, so the point lies 1.0 up the right side, at (1, 0).
    const float target = totalDistance * _percent;
    float before = 0.0f;
    for (int i = 0; i + 1 < POINT_COUNT; ++i)
    {
        const float length = glm::distance(positions[i], positions[i + 1]);
        if (target < before + length)
            return MoveTowards(positions[i], positions[i + 1], target - before);
        before += length;
    }
    if (!loop)
        return positions[POINT_COUNT - 1];
    const float closing = glm::distance(positions[POINT_COUNT - 1], positions[0]);
    if (target < before + closing)
        return MoveTowards(positions[POINT_COUNT - 1], positions[0], target - before);
    // Reached at a share of 1 or more on a closed path, and also before the path is built, when
    // the points are all zero.
    return positions[0];
}

} // namespace Brindell::Zintar2::Game
