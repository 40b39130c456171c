#include "game/frontend/MovableTextControl.h"

#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"

namespace Brindell::Zintar2::FrontEnd
{

void MovableTextControl::Text(std::string_view _text)
{
    if (label != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*label, _text);
}

} // namespace Brindell::Zintar2::FrontEnd
