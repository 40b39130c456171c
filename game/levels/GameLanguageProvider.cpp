// Every real language ships; the packs are found by the layer's default folder.
#include "game/levels/GameLanguageProvider.h"

#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/assets/Resources.h"

#include <algorithm>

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
    // can be rewritten without touching the other; then one pack per feature of the game
    // ("EN-Shell_TranslationPack"), found by the master language's packs, in name order.
    std::vector<Internationalization::LanguagePackDescriptor> packs = {
        Internationalization::LanguagePackDescriptor{std::nullopt, false, "Main"},
        Internationalization::LanguagePackDescriptor{std::nullopt, false, "Content"}};
    const std::string prefix =
        "LanguagePacks/" + Internationalization::LanguageExtensions::ExToString(MasterLanguage()) + "-";
    const std::string ending = "_TranslationPack";
    for (const std::string& path : Engine::Resources::Store().Paths("LanguagePacks"))
    {
        if (!path.starts_with(prefix) || !path.ends_with(ending) ||
            path.size() <= prefix.size() + ending.size())
            continue;
        const std::string suffix = path.substr(prefix.size(), path.size() - prefix.size() - ending.size());
        if (suffix.find('/') != std::string::npos)
            continue;
        const bool known = std::any_of(packs.begin(), packs.end(),
                                       [&](const auto& _pack) { return _pack.suffix == suffix; });
        if (!known)
            packs.push_back(Internationalization::LanguagePackDescriptor{std::nullopt, false, suffix});
    }
    return packs;
}

void GameLanguageProvider::Register()
{
    Internationalization::LanguageProviderSource::Register(
        SOURCE_METHOD_NAME, [] { return std::make_unique<GameLanguageProvider>(); });
}

} // namespace Brindell::Zintar2::Settings
