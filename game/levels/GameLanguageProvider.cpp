// Every real language ships; the packs are found by the layer's default folder.
#include "game/levels/GameLanguageProvider.h"

#include "brindell/I18n/Runtime/LanguageExtensions.h"

namespace Brindell::Zintar2::Settings
{

std::vector<Internationalization::Language> GameLanguageProvider::LanguagesInGame() const
{
    return Internationalization::LanguageExtensions::GetRealLanguageValues();
}

std::vector<Internationalization::LanguagePackDescriptor>
GameLanguageProvider::LanguagePackDefinitions() const
{
    // The game's own texts, then the authored content's titles and lessons, kept apart so that each
    // can be rewritten without touching the other.
    return {Internationalization::LanguagePackDescriptor{std::nullopt, false, "Main"},
            Internationalization::LanguagePackDescriptor{std::nullopt, false, "Content"},
            // The settings screen and the phone services.
            Internationalization::LanguagePackDescriptor{std::nullopt, false, "Services"}};
}

void GameLanguageProvider::Register()
{
    Internationalization::LanguageProviderSource::Register(
        SOURCE_METHOD_NAME, [] { return std::make_unique<GameLanguageProvider>(); });
}

} // namespace Brindell::Zintar2::Settings
