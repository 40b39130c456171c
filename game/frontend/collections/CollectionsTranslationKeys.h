// The translation keys the collections section's code names, for the content check.
#pragma once

#include <string>
#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class CollectionsTranslationKeys
{
  public:
    CollectionsTranslationKeys() = delete;

    static std::vector<std::string> Keys();
};

} // namespace Brindell::Zintar2::FrontEnd
