#include "engine/ui/WorldLabel.h"

#include "engine/text/RichText.h"

namespace Engine::UI
{

namespace
{
// Laid out at this many pixels a line, then scaled to the label's world size: the painter draws it at
// the size the camera gives, where lines break at the same words.
constexpr float MEASURE_PIXELS = 64.0f;
} // namespace

float WorldLabel::MeasuredHeight() const
{
    if (m_text.empty() || fontSize <= 0.0f)
        return 0.0f;
    if (m_text == m_measuredText && m_measuredFor[0] == fontSize && m_measuredFor[1] == maxWidth &&
        m_measuredRightToLeft == isRightToLeftText)
        return m_measuredHeight;
    TextLayoutSettings settings;
    settings.fontSize = MEASURE_PIXELS;
    settings.maxWidth = maxWidth > 0.0f ? maxWidth / fontSize * MEASURE_PIXELS : 0.0f;
    settings.alignment = alignment;
    settings.rightToLeft = isRightToLeftText;
    settings.languageTag = languageTag;
    const TextLayoutResult layout =
        TextLayout::Build(RichText::Parse(m_text, Color::White(), richText), fontChain, settings);
    m_measuredText = m_text;
    m_measuredFor[0] = fontSize;
    m_measuredFor[1] = maxWidth;
    m_measuredRightToLeft = isRightToLeftText;
    m_measuredHeight = layout.height / MEASURE_PIXELS * fontSize;
    return m_measuredHeight;
}

} // namespace Engine::UI
