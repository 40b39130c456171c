// A sliding panel that carries a text: the text is written the way the current language reads it.
#pragma once

#include "game/frontend/MovableControl.h"

#include "engine/ui/Label.h"

#include <string_view>

namespace Brindell::Zintar2::FrontEnd
{

class MovableTextControl : public MovableControl
{
  public:
    // The label written; without one, the label on the panel's own element, found on first use.
    Engine::UI::Label* label = nullptr;

    Engine::UI::Label* TextComponent();
    void Text(std::string_view _text);
};

} // namespace Brindell::Zintar2::FrontEnd
