// What the front end needs to show any definition in a list: the translation key of its title.
#pragma once

#include <string>

namespace Brindell::Zintar2::Definitions
{

class ILocalizedDefinition
{
  public:
    virtual ~ILocalizedDefinition() = default;
    virtual std::string I18nKey() const = 0;
};

} // namespace Brindell::Zintar2::Definitions
