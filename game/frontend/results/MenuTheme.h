// The theme the menu currently dresses its interface in, as the result screens read it: the main
// menu's current theme, or another source plugged in (tests).
#pragma once

#include <functional>

namespace Brindell::Zintar2::Definitions
{
class ThemeDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class MenuTheme
{
  public:
    MenuTheme() = delete;

    static const Definitions::ThemeDefinition* Current();
    static bool HasCurrentTheme() { return Current() != nullptr; }
    static void SetSource(std::function<const Definitions::ThemeDefinition*()> _source)
    {
        source = std::move(_source);
    }

  private:
    static inline std::function<const Definitions::ThemeDefinition*()> source;
};

} // namespace Brindell::Zintar2::FrontEnd
