#include "game/frontend/FitTextWidth.h"

#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

float FitTextWidth::FittedSize(float _authoredSize, float _needed, float _width, float _minimumRatio)
{
    if (_needed <= _width || _needed <= 0.0f || _width <= 0.0f)
        return _authoredSize;
    return std::max(_authoredSize * _minimumRatio, _authoredSize * _width / _needed);
}

void FitTextWidth::LateUpdate()
{
    if (label == nullptr)
        return;
    // A stretched element's width comes from its parent: read it from the last layout.
    const Engine::UI::RectTransform& rect = Element().rect;
    const float scale = Element().WorldScale().x;
    const float width = rect.anchorMin.x == rect.anchorMax.x || scale == 0.0f
                            ? rect.sizeDelta.x
                            : Element().WorldRect().size.x / scale;
    if (label->Text() == fittedText && label->languageTag == fittedLanguage && width == fittedWidth)
        return;
    fittedText = label->Text();
    fittedLanguage = label->languageTag;
    fittedWidth = width;
    if (authoredSize <= 0.0f)
        authoredSize = label->fontSize;
    label->fontSize = authoredSize;
    label->fontSize = FittedSize(authoredSize, label->PreferredSize(1.0f).x, width, minimumRatio);
    // Glyphs snap to whole pixels, so text does not shrink quite in proportion to its size: take off the
    // little still over.
    for (int attempt = 0; attempt < 4 && label->fontSize > authoredSize * minimumRatio; ++attempt)
    {
        const float needed = label->PreferredSize(1.0f).x;
        if (needed <= width)
            break;
        label->fontSize = FittedSize(label->fontSize, needed, width, minimumRatio * authoredSize / label->fontSize);
    }
}

} // namespace Brindell::Zintar2::FrontEnd
