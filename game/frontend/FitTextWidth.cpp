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
    const float width = Element().rect.sizeDelta.x;
    if (label->Text() == fittedText && label->languageTag == fittedLanguage && width == fittedWidth)
        return;
    fittedText = label->Text();
    fittedLanguage = label->languageTag;
    fittedWidth = width;
    if (authoredSize <= 0.0f)
        authoredSize = label->fontSize;
    label->fontSize = authoredSize;
    label->fontSize = FittedSize(authoredSize, label->PreferredSize(1.0f).x, width, minimumRatio);
}

} // namespace Brindell::Zintar2::FrontEnd
