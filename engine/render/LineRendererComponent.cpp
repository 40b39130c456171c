/*
 * Moves the line's points to world space, then cuts the path to the share that is to be drawn.
 * Lengths are measured after the transform, so the fractions refer to world distance. The bounds
 * use the whole path instead and do not change as the line grows or shrinks.
 */
#include "engine/render/LineRendererComponent.h"

#include <algorithm>
#include <vector>

namespace Engine
{

LineRenderer LineRendererComponent::WorldLine() const
{
    LineRenderer world = line;
    world.points.clear();
    world.loop = false;
    std::vector<glm::vec3> path;
    for (const glm::vec3& point : line.points)
        path.push_back(GetTransform().TransformPoint(point));
    if (line.loop && !path.empty())
        path.push_back(path.front());
    if (path.size() < 2)
        return world;

    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        total += glm::length(path[i] - path[i - 1]);
    const float from = std::clamp(drawnFrom, 0.0f, 1.0f) * total;
    const float to = std::clamp(drawnTo, 0.0f, 1.0f) * total;
    // Also catches a path whose points all coincide, since its total is 0; the result then has no
    // points.
    if (to <= from)
    {
        world.loop = false;
        return world;
    }
    if (from <= 0.0f && to >= total)
    {
        // The closing point repeated above is taken off again, because the loop flag already joins
        // the ends.
        world.points = line.loop ? std::vector<glm::vec3>(path.begin(), path.end() - 1) : path;
        world.loop = line.loop;
        return world;
    }
    float walked = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const glm::vec3 start = path[i - 1];
        const glm::vec3 end = path[i];
        const float length = glm::length(end - start);
        const float segmentFrom = walked;
        const float segmentTo = walked + length;
        walked = segmentTo;
        // Skipping zero lengths also protects the division in the lambda below.
        if (length <= 0.0f || segmentTo < from || segmentFrom > to)
            continue;
        const auto at = [&](float _distance)
        { return start + (end - start) * ((_distance - segmentFrom) / length); };
        // With segments of 4 and 6 and shares 0.25 to 0.75, the cut runs from 2.5 to 7.5 and
        // yields points at 2.5, 4 and 7.5.
        if (world.points.empty())
            world.points.push_back(at(std::max(from, segmentFrom)));
        world.points.push_back(at(std::min(to, segmentTo)));
    }
    return world;
}

std::optional<Bounds> LineRendererComponent::GetWorldBounds() const
{
    std::vector<glm::vec3> path;
    for (const glm::vec3& point : line.points)
        path.push_back(GetTransform().TransformPoint(point));
    std::optional<Bounds> bounds = Bounds::Enclosing(path);
    if (bounds)
        bounds->extents += glm::vec3(0.5f * line.width * line.widthMultiplier);
    return bounds;
}

} // namespace Engine
