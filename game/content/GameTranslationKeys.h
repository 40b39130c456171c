// Every translation key the game's code builds or names, so that a pack can be checked for
// completeness; keys that come from content are read from the content itself.
#pragma once

#include <string>
#include <vector>

namespace Brindell::Zintar2::Settings
{

class GameTranslationKeys
{
  public:
    // The modifiers the game ships, by definition id (their keys are "game.level." + id + ...).
    static const std::vector<std::string>& ModifierIds();
    // The tracks, by game id.
    static const std::vector<std::string>& TrackIds();
    // Keys read with a count: each stands for its three forms.
    static const std::vector<std::string>& PluralKeys();
    // Every key, plural keys expanded to their ".$none", ".$one" and ".$plural" forms.
    static std::vector<std::string> CodeKeys();
};

} // namespace Brindell::Zintar2::Settings
