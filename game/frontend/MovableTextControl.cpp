/*
 * Looks the label up on the panel when none is set and keeps it. Text does nothing if there is
 * still no label, so a missing panel is tolerated.
 */
#include "game/frontend/MovableTextControl.h"

#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"

namespace Brindell::Zintar2::FrontEnd
{

Engine::UI::Label* MovableTextControl::TextComponent()
{
    if (label == nullptr && panel != nullptr)
        label = panel->GetComponent<Engine::UI::Label>();
    return label;
}

void MovableTextControl::Text(std::string_view _text)
{
    if (Engine::UI::Label* text = TextComponent())
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*text, _text);
}

} // namespace Brindell::Zintar2::FrontEnd
