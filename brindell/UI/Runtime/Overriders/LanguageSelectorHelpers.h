// Fills a drop-down list with the native names of the game's languages.
#pragma once

#include "brindell/I18n/Runtime/Language.h"
#include "engine/ui/Dropdown.h"

namespace Brindell::UI::Overriders
{

class LanguageSelectorHelpers
{
  public:
    // The options become the provider's languages in order; the selection is _selectedLanguage's
    // place among them (the first when it is not offered), set without raising the change event.
    static void FillWithLanguages(Engine::UI::Dropdown& _dropdown,
                                  Internationalization::Language _selectedLanguage);
};

} // namespace Brindell::UI::Overriders
