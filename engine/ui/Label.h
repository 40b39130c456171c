// A rich-text label: text through a font chain, with colour and bold tags, inline sprites, line
// breaks, wrapping to the element's width, right-to-left scripts and crisp glyphs at screen size.
#pragma once

#include "engine/text/FontChain.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAsset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine::UI
{

enum class VerticalAlignment
{
    Top,
    Middle,
    Bottom,
};

class Label : public Graphic
{
  public:
    Label() { raycastTarget = false; }

    const std::string& Text() const { return m_text; }
    void SetText(std::string _text) { m_text = std::move(_text); }

    float fontSize = 36.0f; // canvas units
    FontChain fontChain = FontChain::ForLanguage("en");
    bool richText = true;
    // The text is already in right-to-left display order, as prepared by a translator's own shaper.
    bool isRightToLeftText = false;
    TextDirection direction = TextDirection::Auto;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wordWrap = true;
    float lineSpacing = 0.0f; // hundredths of the font size
    std::string languageTag = "en";
    // The inline pictures; a label without its own draws those of DefaultSpriteAsset.
    std::shared_ptr<SpriteAsset> spriteAsset;
    static void SetDefaultSpriteAsset(std::shared_ptr<SpriteAsset> _sprites);
    static const std::shared_ptr<SpriteAsset>& DefaultSpriteAsset();

    // The layout in screen pixels for a canvas scale; recomputed only when something changed.
    const TextLayoutResult& Layout(float _scaleFactor);
    // Size the text needs without wrapping, in canvas units.
    glm::vec2 PreferredSize(float _scaleFactor = 1.0f);

    void Paint(UiDrawList& _list, const PaintContext& _context) override;

  private:
    const SpriteAsset* Sprites() const
    {
        return spriteAsset != nullptr ? spriteAsset.get() : DefaultSpriteAsset().get();
    }

    struct Key
    {
        std::string text;
        float pixelSize = 0.0f;
        float width = 0.0f;
        FontChain chain;
        bool richText = true;
        bool rightToLeft = false;
        TextDirection direction = TextDirection::Auto;
        TextAlignment alignment = TextAlignment::Left;
        float lineSpacing = 0.0f;
        std::string language;
        const SpriteAsset* sprites = nullptr;
        Color color;
        std::uint64_t fontGeneration = 0;
        bool operator==(const Key&) const = default;
    };

    std::string m_text;
    std::optional<Key> m_key;
    StyledText m_styled;
    TextLayoutResult m_layout;
};

} // namespace Engine::UI
