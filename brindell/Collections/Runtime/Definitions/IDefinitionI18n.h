// A definition with a translated name.
#pragma once

#include <string>

namespace Brindell::Collections::Definitions
{

class IDefinitionI18n
{
  public:
    virtual ~IDefinitionI18n() = default;
    virtual const std::string& Id() const = 0;
    virtual std::string I18nNameKey() const = 0;
    virtual std::string I18nName() const = 0;
};

} // namespace Brindell::Collections::Definitions
