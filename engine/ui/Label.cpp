/*
 * Lays out rich text at its final pixel size and paints the placed glyphs, boxes and inline
 * sprites. Layout keeps its last result with a key of the inputs it came from, and both Paint and
 * PreferredSize go through it. Paint then aligns that result in the element and works in screen
 * pixels with y growing upwards, so lines descend from the top by subtraction. The default sprites
 * are shared by all labels without their own.
 */
#include "engine/ui/Label.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UIElement.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{
namespace
{
std::shared_ptr<SpriteAsset>& SharedSprites()
{
    static std::shared_ptr<SpriteAsset> sprites;
    return sprites;
}
} // namespace

void Label::SetDefaultSpriteAsset(std::shared_ptr<SpriteAsset> _sprites)
{
    SharedSprites() = std::move(_sprites);
}

const std::shared_ptr<SpriteAsset>& Label::DefaultSpriteAsset()
{
    return SharedSprites();
}

const TextLayoutResult& Label::Layout(float _scaleFactor)
{
    // Glyphs are laid out at the size they have on the screen, so a change of element or canvas
    // scale leads to a new layout.
    const glm::vec2 scale = Element().WorldScale() * _scaleFactor;
    // A font size of 15 at a scale of 1.5 gives 22.5, rounded to 23 whole pixels. Tiny scales stop
    // at 1.
    const float pixelSize = std::max(1.0f, std::round(fontSize * scale.y));
    // Zero means no wrapping. It also keeps a resized element from invalidating a layout that does
    // not depend on its width.
    const float width = wordWrap ? Element().WorldRect().size.x * _scaleFactor : 0.0f;
    // Compared where they stand: a label laid out as before copies none of its texts to find it out.
    if (m_key && m_key->pixelSize == pixelSize && m_key->width == width && m_key->text == m_text &&
        m_key->richText == richText && m_key->rightToLeft == isRightToLeftText &&
        m_key->direction == direction && m_key->alignment == alignment && m_key->lineSpacing == lineSpacing &&
        m_key->sprites == Sprites() && m_key->color == color &&
        m_key->fontGeneration == FontLibrary::Generation() && m_key->language == languageTag &&
        m_key->chain == fontChain)
        return m_layout;
    // Whatever affects the layout must be both compared above and stored here, or a change to it
    // would go on showing the old result.
    Key key;
    key.text = m_text;
    key.pixelSize = pixelSize;
    key.width = width;
    key.chain = fontChain;
    key.richText = richText;
    key.rightToLeft = isRightToLeftText;
    key.direction = direction;
    key.alignment = alignment;
    key.lineSpacing = lineSpacing;
    key.language = languageTag;
    key.sprites = Sprites();
    key.color = color;
    key.fontGeneration = FontLibrary::Generation();

    // White is the neutral base: Paint multiplies each style's colour by the label's, so text
    // without a colour tag takes the label's colour unchanged.
    m_styled = RichText::Parse(m_text, Color::White(), richText);
    TextLayoutSettings settings;
    settings.fontSize = key.pixelSize;
    settings.maxWidth = key.width;
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.direction = direction;
    settings.rightToLeft = isRightToLeftText;
    settings.languageTag = languageTag;
    if (const SpriteAsset* sprites = Sprites())
    {
        settings.spriteAspect = [sprites](const std::string& _name)
        {
            const Sprite* sprite = sprites->Find(_name);
            // An unknown name still takes up the room of a square picture, though Paint draws
            // nothing there.
            return sprite != nullptr ? sprite->Aspect() : 1.0f;
        };
    }
    // The glyphs refer to m_styled.styles by index, so the styled text is kept beside the layout
    // and the two must be replaced together.
    m_layout = TextLayout::Build(m_styled, fontChain, settings);
    m_key = std::move(key);
    return m_layout;
}

glm::vec2 Label::PreferredSize(float _scaleFactor)
{
    const bool wrap = wordWrap;
    // Layout reads wordWrap from the member, so it is switched off for the call and put back
    // after. This replaces the kept layout, and a wrapping label is laid out again at its next
    // Paint.
    wordWrap = false;
    const TextLayoutResult& layout = Layout(_scaleFactor);
    const glm::vec2 size{layout.width, layout.height};
    wordWrap = wrap;
    const float scale = std::max(1e-6f, Element().WorldScale().y * _scaleFactor);
    // Pixels go back to canvas units: 108 pixels at a scale of 1.5 are 72 units. The floor above
    // guards against a scale of zero.
    return size / scale;
}

void Label::Paint(UiDrawList& _list, const PaintContext& _context)
{
    if (m_text.empty())
        return;
    const TextLayoutResult& layout = Layout(_context.scaleFactor);
    glm::vec2 min;
    glm::vec2 max;
    ScreenRect(_context, min, max);
    const float boxWidth = max.x - min.x;
    // Without wrapping the layout is only as wide as its widest line: align it within the element.
    float left = min.x;
    // A layout 120 pixels wide, centred in a box of 200, starts 40 pixels in. Wrapped text was
    // given the box width and the alignment when it was built, so it starts at the left edge.
    if (!wordWrap)
    {
        if (alignment == TextAlignment::Right)
            left = max.x - layout.width;
        else if (alignment == TextAlignment::Center)
            left = min.x + (boxWidth - layout.width) * 0.5f;
    }
    float top = max.y;
    // Text 40 pixels high in a box of 100 starts 30 below the top. Text taller than its box gets a
    // negative gap and overhangs evenly at both ends.
    if (verticalAlignment == VerticalAlignment::Middle)
        top = max.y - ((max.y - min.y) - layout.height) * 0.5f;
    else if (verticalAlignment == VerticalAlignment::Bottom)
        top = min.y + layout.height;
    // Whole pixels keep the glyph bitmaps from being sampled between texels.
    top = std::round(top);
    left = std::round(left);

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (const PlacedGlyph& glyph : layout.glyphs)
    {
        const TextStyle& style = m_styled.styles[glyph.style];
        Color tint = style.color * color * stateTint;
        tint.a *= _context.alpha;
        const float penX = left + glyph.x;
        const float baseline = top - glyph.baseline + glyph.offsetY;
        switch (glyph.kind)
        {
        case GlyphKind::Glyph:
        {
            const AtlasGlyph& drawn = atlas.Glyph(glyph.face, glyph.glyphIndex, style.bold);
            // A glyph without an atlas page has nothing to draw, but its advance is already part
            // of the layout.
            if (drawn.page == nullptr)
                break;
            // The bearing leads from the baseline up to the bitmap's top, so its height is taken
            // off to reach the lower corner: with a baseline at 100, a bearing of 20 and a height
            // of 24, the quad starts at 96.
            const glm::vec2 low{std::round(penX) + static_cast<float>(drawn.bearingX),
                                std::round(baseline) + static_cast<float>(drawn.bearingY - drawn.height)};
            _list.AddRect(low, low + glm::vec2(drawn.width, drawn.height), tint, drawn.page, drawn.uvMin,
                          drawn.uvMax);
            break;
        }
        case GlyphKind::Box:
        {
            // A hollow box, so that a missing character is visible and never silently dropped.
            const float thickness = std::max(1.0f, std::round(layout.ascender / 12.0f));
            // A tenth of the advance stays free on each side, so that neighbouring boxes do not
            // touch.
            const glm::vec2 low{penX + glyph.advance * 0.1f, baseline};
            const glm::vec2 high{penX + glyph.advance * 0.9f, baseline + glyph.height};
            _list.AddRect(low, {high.x, low.y + thickness}, tint);
            _list.AddRect({low.x, high.y - thickness}, high, tint);
            _list.AddRect(low, {low.x + thickness, high.y}, tint);
            _list.AddRect({high.x - thickness, low.y}, high, tint);
            break;
        }
        case GlyphKind::Sprite:
        {
            const SpriteAsset* sprites = Sprites();
            const Sprite* sprite = sprites != nullptr ? sprites->Find(style.sprite) : nullptr;
            if (sprite == nullptr)
                break;
            // Inline pictures keep their own colours and follow only the text's alpha.
            Color white{1.0f, 1.0f, 1.0f, tint.a};
            // The picture hangs a tenth of its height below the baseline, to sit in line with the
            // letters.
            const glm::vec2 low{penX, baseline - glyph.height * 0.1f};
            _list.AddRect(low, low + glm::vec2(glyph.advance, glyph.height), white, sprite->texture,
                          sprite->uvMin, sprite->uvMax);
            break;
        }
        }
    }
}

} // namespace Engine::UI
