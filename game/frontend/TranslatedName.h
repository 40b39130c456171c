// A translated name to put into another translated text: in the written order of the language, because
// the text it goes into is shaped for display as a whole (a name already shaped for display would be
// turned around a second time in right-to-left languages).
#pragma once

#include <string>
#include <string_view>

namespace Brindell::Zintar2::FrontEnd
{

class TranslatedName
{
  public:
    TranslatedName() = delete;

    // The current language's text of _key as written; the display text of I18n::Tr when no pack of the
    // current language has it (another language's, or the missing-key mark).
    static std::string Of(std::string_view _key);
};

} // namespace Brindell::Zintar2::FrontEnd
