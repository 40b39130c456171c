// The tag filters and sprite names the menu shares.
#pragma once

#include <string>
#include <string_view>

namespace Brindell::Collections::Definitions
{
class GenericDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class MenuFilters
{
  public:
    MenuFilters() = delete;

    // "firebaseVariant=" + the classic track's variant in force: only that copy of the classic track.
    static std::string ClassicTrackVariantClause();
    // The translation key of a track, world, level, collection or collectible (empty for another kind).
    static std::string I18nKeyOf(const Collections::Definitions::GenericDefinition* _definition);
    // The sprite the global settings name under that id, or the id itself without settings.
    static std::string SettingsSprite(std::string_view _id);
};

} // namespace Brindell::Zintar2::FrontEnd
