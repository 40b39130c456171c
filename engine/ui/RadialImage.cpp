// A partly swept picture is drawn as a fan of thin wedges from its centre, each texture point taken
// where the wedge's corner falls on the unturned picture.
#include "engine/ui/RadialImage.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{
namespace
{
constexpr float PI = 3.14159265358979f;
// Wedges of a full turn: smooth at the sizes the screens draw.
constexpr int WEDGES = 96;

// Where the hand at _turn (0 top, growing clockwise) leaves the square [-1, 1]^2.
glm::vec2 OnSquare(float _turn)
{
    const float angle = _turn * 2.0f * PI;
    const glm::vec2 direction{std::sin(angle), std::cos(angle)};
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return direction / reach;
}
} // namespace

void RadialImage::Paint(UiDrawList& _list, const PaintContext& _context)
{
    const float fill = std::clamp(radialFill, 0.0f, 1.0f);
    if (rotation == 0.0f && fill >= 1.0f)
    {
        Image::Paint(_list, _context);
        return;
    }
    if (fill <= 0.0f)
        return;
    glm::vec2 min;
    glm::vec2 max;
    PictureRect(_context, min, max);
    Color tint = color * stateTint;
    tint.a *= _context.alpha;
    if (tint.a <= 0.0f)
        return;
    const glm::vec2 uvMin = sprite ? sprite->uvMin : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite ? sprite->uvMax : glm::vec2(1.0f);
    const std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    const float radians = rotation * PI / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // A point of the unturned square [-1, 1]^2 on the screen, and on the texture.
    const auto screen = [&](const glm::vec2& _unit)
    {
        const glm::vec2 local = _unit * half;
        return centre + glm::vec2(local.x * cosine - local.y * sine, local.x * sine + local.y * cosine);
    };
    const auto texturePoint = [&](const glm::vec2& _unit)
    { return uvMin + (uvMax - uvMin) * (_unit + 1.0f) * 0.5f; };

    if (fill >= 1.0f)
    {
        const glm::vec2 units[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
        const glm::vec2 corners[4] = {screen(units[0]), screen(units[1]), screen(units[2]), screen(units[3])};
        const glm::vec2 uvs[4] = {texturePoint(units[0]), texturePoint(units[1]), texturePoint(units[2]),
                                  texturePoint(units[3])};
        _list.AddQuad(corners, uvs, tint, texture);
        return;
    }
    const int wedges = std::max(1, static_cast<int>(std::ceil(fill * WEDGES)));
    for (int wedge = 0; wedge < wedges; ++wedge)
    {
        const glm::vec2 from = OnSquare(fill * static_cast<float>(wedge) / static_cast<float>(wedges));
        const glm::vec2 to = OnSquare(fill * static_cast<float>(wedge + 1) / static_cast<float>(wedges));
        const glm::vec2 middle{0.0f, 0.0f};
        const glm::vec2 corners[4] = {screen(middle), screen(to), screen(from), screen(middle)};
        const glm::vec2 uvs[4] = {texturePoint(middle), texturePoint(to), texturePoint(from),
                                  texturePoint(middle)};
        _list.AddQuad(corners, uvs, tint, texture);
    }
}

} // namespace Engine::UI
