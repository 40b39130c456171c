// The translation keys the result screens, the diamonds, the daily gift, the twist explanations and
// the explanations of a level's first room name, so that every language's packs are checked for them.
#pragma once

#include <span>
#include <string_view>

namespace Brindell::Zintar2::FrontEnd
{

class ResultsTranslationKeys
{
  public:
    ResultsTranslationKeys() = delete;

    static std::span<const std::string_view> Keys();
};

} // namespace Brindell::Zintar2::FrontEnd
