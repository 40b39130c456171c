/*
 * Paints a sprite or a plain colour as one quad, or as up to nine when sliced. Paint first settles
 * the screen rectangle, then crops the uv range to cover it, then cuts both for a partial fill,
 * and last picks the way to draw. Each step works on the rectangle and uv left by the one before,
 * so their order matters.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI
{

void Image::PictureRect(const PaintContext& _context, glm::vec2& _min, glm::vec2& _max) const
{
    ScreenRect(_context, _min, _max);
    if (!sprite || !preserveAspect)
        return;
    const glm::vec2 size = _max - _min;
    const float aspect = sprite->Aspect();
    glm::vec2 fitted = size;
    // In a 200x100 rectangle a square sprite is limited by the height: it becomes 100x100 and
    // moves 50 pixels in from the left. The floor on the height avoids a division by zero.
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        fitted.x = size.y * aspect;
    else
        fitted.y = size.x / aspect;
    _min += (size - fitted) * 0.5f;
    _max = _min + fitted;
}

void Image::Paint(UiDrawList& _list, const PaintContext& _context)
{
    glm::vec2 min;
    glm::vec2 max;
    PictureRect(_context, min, max);
    glm::vec2 uvMin = sprite ? sprite->uvMin : glm::vec2(0.0f);
    glm::vec2 uvMax = sprite ? sprite->uvMax : glm::vec2(1.0f);
    // An empty rectangle is left out, as its aspect could not be computed.
    if (sprite && coverRect && max.x > min.x && max.y > min.y)
    {
        const float rectAspect = (max.x - min.x) / (max.y - min.y);
        const float aspect = sprite->Aspect();
        // The share of the picture's width (or height) that the rectangle shows.
        const glm::vec2 shown = rectAspect > aspect ? glm::vec2(1.0f, aspect / rectAspect)
                                                    : glm::vec2(rectAspect / std::max(aspect, 1e-6f), 1.0f);
        // The crop is taken about the middle of the sprite's own uv range, so it stays inside its
        // part of a shared texture. A square sprite in a 200x100 rectangle shows its full width
        // and the middle half of its height.
        const glm::vec2 centre = (uvMin + uvMax) * 0.5f;
        const glm::vec2 half = (uvMax - uvMin) * shown * 0.5f;
        uvMin = centre - half;
        uvMax = centre + half;
    }
    if (fillAmount < 1.0f)
    {
        const float fill = std::max(fillAmount, 0.0f);
        if (fill <= 0.0f)
            return;
        // Rectangle and uv are cut by the same share, so the picture is revealed and not squeezed:
        // 0.25 of a 200 pixel bar draws 50 pixels with the left quarter of the uv range.
        max.x = min.x + (max.x - min.x) * fill;
        uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
    }
    Color tint = color * stateTint;
    tint.a *= _context.alpha;
    if (tint.a <= 0.0f)
        return;
    // A partly filled image is drawn as a single quad even when its type is Sliced.
    if (sprite && type == Type::Sliced && sprite->IsSliced() && fillAmount >= 1.0f)
        PaintSliced(_list, _context, min, max, tint);
    else if (sprite)
        _list.AddRect(min, max, tint, sprite->texture, uvMin, uvMax);
    else
        _list.AddRect(min, max, tint);
}

void Image::PaintSliced(UiDrawList& _list, const PaintContext& _context, glm::vec2 _min, glm::vec2 _max,
                        const Color& _tint) const
{
    const glm::vec2 textureSize(sprite->texture->Width(), sprite->texture->Height());
    // Border in texture pixels (left, bottom, right, top), on screen and in uv.
    const glm::vec4 border = sprite->border;
    // A 12 pixel border at 2 pixels per unit, with a canvas scale of 3 and a borderScale of 1, is
    // 18 pixels on the screen.
    const float toScreen = _context.scaleFactor * borderScale / std::max(sprite->pixelsPerUnit, 1e-6f);
    glm::vec4 screen = border * toScreen;
    // Borders wider than the element shrink together, so that the corners still meet.
    const glm::vec2 size = _max - _min;
    // Left and right borders of 30 pixels each in a width of 40 are scaled by 2/3 to 20 each. Each
    // axis is fitted by itself.
    const float fitX = screen.x + screen.z > size.x ? size.x / (screen.x + screen.z) : 1.0f;
    const float fitY = screen.y + screen.w > size.y ? size.y / (screen.y + screen.w) : 1.0f;
    screen *= glm::vec4(fitX, fitY, fitX, fitY);
    // Four cut lines on each axis bound three columns and three rows. The uv cuts below use the
    // unshrunk border, so a shrunken corner still shows its whole picture.
    const float xs[4] = {_min.x, _min.x + screen.x, _max.x - screen.z, _max.x};
    const float ys[4] = {_min.y, _min.y + screen.y, _max.y - screen.w, _max.y};
    // v grows upwards: the texture's bottom rows are at uvMin.y.
    const float us[4] = {sprite->uvMin.x, sprite->uvMin.x + border.x / textureSize.x,
                         sprite->uvMax.x - border.z / textureSize.x, sprite->uvMax.x};
    const float vs[4] = {sprite->uvMin.y, sprite->uvMin.y + border.y / textureSize.y,
                         sprite->uvMax.y - border.w / textureSize.y, sprite->uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            // A zero border, or a middle squeezed out by shrunken borders, leaves a cell with no
            // area to draw.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            _list.AddRect({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, _tint, sprite->texture,
                          {us[column], vs[row]}, {us[column + 1], vs[row + 1]});
        }
}

} // namespace Engine::UI
