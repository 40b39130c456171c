// A component beside a translated label that reworks the translated text before it is shown.
#pragma once

#include <string>

namespace Brindell::Internationalization
{

class IUITranslateModifier
{
  public:
    virtual ~IUITranslateModifier() = default;
    virtual std::string ModifyText(const std::string& _originalText) = 0;
};

} // namespace Brindell::Internationalization
