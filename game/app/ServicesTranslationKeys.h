// Every translation key the settings screen and the phone services name in code, for the checks that
// each shipped language has them.
#pragma once

#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class ServicesTranslationKeys
{
  public:
    ServicesTranslationKeys() = delete;

    static std::vector<std::string> Keys();
};

} // namespace Brindell::Zintar2::App
