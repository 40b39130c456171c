// The translation keys the main menu's code names, for the content check.
#pragma once

#include <string>
#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class MenuTranslationKeys
{
  public:
    MenuTranslationKeys() = delete;

    static std::vector<std::string> Keys();
};

} // namespace Brindell::Zintar2::FrontEnd
